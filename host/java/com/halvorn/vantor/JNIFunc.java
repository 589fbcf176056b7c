package com.halvorn.vantor;

import heron.host.Host;
import heron.host.LocalFiles;
import heron.host.Window;

/**
 * What the game asks about the device. Files are this machine's; whatever needs a phone or a network
 * answers that there is none.
 */
public final class JNIFunc {
    private JNIFunc() {}

    public static long getTotalMemory() { return Host.device().totalMemory(); }
    public static long getAvailMemory() { return Host.device().freeMemory(); }
    public static String getCpuData() { return Host.device().cpuData(); }
    public static String getDeviceName() { return Host.device().name(); }
    public static String getDeviceSystemVersion() { return Host.device().systemVersion(); }
    public static String getDeviceSystemInfo() { return getDeviceName() + " " + getDeviceSystemVersion(); }
    public static String getDeviceResolution() { return Window.width() + "x" + Window.height(); }
    public static String getPackageName() { return "com.halvorn.vantor"; }

    public static float getTextWidth(String text, float size) { return Window.textWidth(text, size); }
    public static float getTextHeight(String text, float size) { return Window.textHeight(text, size); }
    public static void showAlert(String title, String text) { Host.shell().alert(title, text); }

    public static void createDirForFile(String path) { LocalFiles.createFolderFor(path); }
    public static void deleteFileOnExist(String path) { LocalFiles.deleteFile(path); }
    public static void removeDir(String path) { LocalFiles.deleteFolder(path); }
    public static String list(String path) { return LocalFiles.list(path); }
    public static String getFileMD5(String path) { return LocalFiles.md5(path); }
    public static String CopyGameScreenPic(String from, String to) { return LocalFiles.copy(from, to); }
    public static void converGifToJpg(String path) { LocalFiles.convertToJpeg(path); }

    public static int getNetworkState() { return 0; }
    public static String getNetworkStateName() { return "none"; }
    public static String getOperator() { return ""; }
    public static void openUrl(String url) {}
    public static void registerPushWithAccount(String account) {}
    public static void restartApp() {}
}
