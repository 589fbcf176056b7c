package com.orvane.lib.cpp;

import heron.host.Host;
import java.util.TreeMap;

/**
 * The services that the game asks of its host by name: payment, the exit flow, about texts and
 * analytics. The desktop has no community and uses no network, so those calls decline.
 */
public final class ZtLibCpp {
    private static final int PAY_SUCCESS = 1;
    private static final int PAY_CANCELLED = 0;

    private ZtLibCpp() {}

    public static native boolean init();
    /** May be called on any thread. */
    public static native void onPayResult(int result, int payPoint);
    public static native void onChallenge();
    public static native void onDownloadDataSuccess(String text);
    public static native void onDownloadDataFailed(String reason);

    public static void pay(int payPoint) {
        Host.shell().pay(payPoint, paid -> onPayResult(paid ? PAY_SUCCESS : PAY_CANCELLED, payPoint));
    }
    public static String getZtPayInfo(int payPoint) { return ""; }
    public static String bGetZtPlayInfo(int payPoint, int field) { return ""; }
    public static String getSmsPrompt() { return ""; }
    public static String getPayType() { return "0"; }
    public static boolean isNeedsDrawPayUi() { return false; }
    public static boolean isPayUiNeedsConfirm() { return true; }
    public static boolean needsSaveActiveInfoToServer() { return false; }

    public static void menuExitAction() { Host.shell().offerExit(); }
    public static boolean menuIsStartGameNeedsMusic() { return true; }
    public static boolean menuIsBackToMainMenuNeedsConfirm() { return false; }
    public static String menuMoreGame() { return ""; }
    public static void menuMoreGameAction() {}
    public static String menuCommunityMenu() { return ""; }
    public static void menuCommunityMenuAction() {}
    public static String menuRecommend() { return ""; }
    public static void menuRecommendAction() {}

    public static String aboutGameName() { return "苍鹭"; }
    public static String aboutGameType() { return "飞行射击"; }
    public static String aboutGameVersionName() { return "1.00.50"; }
    public static String aboutCompanyName() { return "苍鹭开发组"; }
    public static String aboutServiceCallNumber() { return "无"; }
    public static String aboutServiceMail() { return "无"; }
    public static String aboutDisClainmer() { return "游戏内的购买均为模拟，不会收取任何费用。"; }
    public static boolean aboutCanDrawDesignTeam() { return false; }
    public static String bGetGameInfo() { return ""; }
    public static int getHelpLenght() { return 0; }
    public static int getHelpLenght_free() { return 0; }
    public static String helpNetworkFlowDesc() { return "本游戏不使用网络。"; }

    public static void reportEmigrated(String text, int eventId, boolean flag) {
        Host.shell().report(eventId, text);
    }
    public static boolean needsChallengeSystem() { return false; }
    public static void setChallengeDelegate() {}
    public static void submitChallengeScore(long score) {}
    public static void clearChallengeState() {}
    public static boolean needsSubmitScoreOnExit() { return false; }
    public static void submitScore(String board, long score) {}
    public static boolean needsAchievementSystem() { return false; }
    public static void openAchievement(String name) {}
    public static void downloadData(String key) { onDownloadDataFailed("no network: " + key); }
    public static void uploadData(TreeMap<String, String> values) {}
}
