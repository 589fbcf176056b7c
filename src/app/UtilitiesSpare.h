#pragma once

#include "anim/AnimationDelegate.h"
#include "anim/AnimationFile.h"
#include "ui/input/XActionEvent.h"
#include "ui/popups/MessageBoxDelegate.h"

#include <string>
#include <vector>

class DialogueProtocol;
class FadeOutTip;
class PopPanel;
class XButton;
class XSprite;
class XTouchEvent;

namespace engine {
class Node;
}

// The operations of the overlay service that no screen of this game calls. They are a base of Utilities,
// and are reached through it; standing apart only keeps them out of the live code's way.
class UtilitiesSpare : public AnimationDelegate,
                       public XActionListener,
                       public MessageBoxDelegate,
                       public AnimationFileMd5CheckObserver {
public:
    ~UtilitiesSpare() override;

    // Null unless a message box is open.
    PopPanel* getTopPopPanel() const;
    int getPopPanelCount() const;
    bool isAllPopPanelClosed() const { return getPopPanelCount() == 0; }
    bool isShowLoadingAnim() const;

    void closeOtherMessage();
    void isQuit();
    bool handleNetError(const std::string& text);
    // Returns whether the absence was long enough for the message.
    bool showMsgEndGame(long long absenceMs);
    void showMsgAboutWG(int code, const std::string& order);

    void showTip(const std::string& text);
    void showTip(const std::string& text, float x, float y);
    void clearTip();
    void playBroadcast(const std::string& text);
    void stopBroadcast();
    void showDialogue(signed char id, DialogueProtocol* protocol);

    void setCommonBg();
    void addSummeryBg();
    void setCurGameStateBg(XSprite* background);
    void addChildOn(engine::Node* node, XSprite* background);
    XButton* createCommonBackButton(const std::string& path = "gameUI/back000.png") const;
    XSprite* createCommonTitleSprite(const std::string& title,
                                     const std::string& bar = "gameUI/titlebar000.png") const;
    // A frame of that height in points, its middle picture repeated between the top and the bottom one.
    XSprite* createRectBgSprite(int height, const std::string& top, const std::string& middle,
                                const std::string& bottom) const;
    XSprite* createDialogSprite(const std::string& text, float width) const;

    void onAnimationFileMd5CheckFail(std::string file) override;
    void messageBoxDidClose(MessageBox* box) override;
    void animationDidFinish(AnimationElement*) override {}
    void actionPerformed(XActionEvent*) override {}

    // Each of these notes something that nothing reads.
    void lockTouch(int reason) { m_notes.touchLock = reason; }
    void unLockTouch() { m_notes.touchLock = 0; }
    void refreshTopUtilitiesUI() { m_notes.topBarStale = true; }
    void removeMoneyMethods(int amount) { m_notes.money = amount; }
    void removeRmbMethods(int amount) { m_notes.rmb = amount; }
    void removePvpTokenMethods(int amount) { m_notes.pvpTokens = amount; }
    void removeEnergyMethods(int amount) { m_notes.energy = amount; }
    void removeFriendPowerMethods(int amount) { m_notes.friendPower = amount; }
    void removeItemsMethods(std::vector<int> items) { m_notes.items = std::move(items); }
    void removeReadysMethods(std::vector<int> readies) { m_notes.readies = std::move(readies); }
    void removeBossTicketMethods(int amount) { m_notes.bossTickets = amount; }
    void removeBossTicketBuyMethods(int amount) { m_notes.bossTicketsBought = amount; }
    void removePeriodTimeMethods(int period, int times) { m_notes.period = {period, times}; }

    // And these do nothing.
    bool lastHandleEvent(XTouchEvent*) { return false; }
    int doDailyWeeklyAction() { return 0; }
    void downloadSuc(long long) {}
    void checkBroadcast() {}
    void logout() {}
    void loadMust() {}
    void addRmbBtnAction() {}
    void showNotice() {}
    void checkMsgTip() {}
    void checkActivityTip() {}
    void checkRewardTip() {}
    void checkVipTip() {}
    void checkTips() {}
    void addGuildDonateList() {}
    void addGuildSkillList() {}
    void addShopDetail() {}
    void gotoShopTopBtn() {}
    void refreshWatermark() {}
    void resetWatermark() {}
    void showItemInfo() {}
    void showRechargeRMB() {}
    void showMessageUseEnergy() {}
    void showMessageBuyBag() {}
    void showFriends() {}
    void showHandbook() {}
    void rmbNotEnough() {}
    void moneyNotEnough() {}
    void pvpTokenNotEnough() {}
    void checkMyRmb() {}
    void waitToProvide() {}
    void ZtPay() {}
    void ZtMPay() {}
    void payCallback() {}

protected:
    // Of the backgrounds that may stand on the lower layer.
    enum BackgroundTag {
        kCommonBgTag = 1001,
        kSecondCommonBgTag = 1002,
        kScreenBgTag = 2001,
        kStageBgTag = 3001,
        kSummaryBgTag = 4001,
    };

    void initSpare();
    void removeFinishedTips();
    // A picture whose top centre is the view's.
    static XSprite* hungFromTop(const std::string& path);

    engine::Ref<XSprite> m_stateBackground;

private:
    struct Notes {
        int touchLock = 0;
        bool topBarStale = false;
        int money = 0;
        int rmb = 0;
        int pvpTokens = 0;
        int energy = 0;
        int friendPower = 0;
        int bossTickets = 0;
        int bossTicketsBought = 0;
        std::vector<int> items;
        std::vector<int> readies;
        std::pair<int, int> period;
    };

    std::vector<engine::Ref<FadeOutTip>> m_tips;
    engine::Ref<engine::Node> m_broadcast;
    Notes m_notes;
};
