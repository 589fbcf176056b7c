#pragma once

#include "battle/entities/EntityDelegates.h"
#include "battle/scene/BattleRules.h"
#include "battle/scene/BattleState.h"
#include "ui/GSLayer.h"
#include "ui/popups/PopupUIDelegate.h"

#include <memory>
#include <vector>

class AnimationElement;
class BattleHud;
class BattlePanel;
class Battlefield;
class BgMap;
class Bomb;
class Boss;
class BossBar;
class BossFlow;
class BossWarning;
class Conversation;
class EnemyPlane;
class EnrageAnimation;
class FightNotices;
class GiftBag;
class LootField;
class MagnetOffer;
class PackShop;
class PausePanel;
class QuitPanel;
class ResumeCountdown;
class RevivePanel;
class ShieldTransformation;
class StageEnd;
class StagePreloader;
class StageScript;
struct BattlePack;
struct EnemyAction;
struct ItemInstance;
struct StageInfoData;

// The battle: one stage from loading to its result. The scene keeps the state, the order of a frame, the
// plane and the rules of damage; what has a state of its own is a class that the scene owns and that reaches
// the rest through it. The stage and the plane come from the fight record. Time is counted in frames.
class GS_Game : public GSLayer,
                public PlaneAttackPointDelegate,
                public EnemyAttackPointDelegate,
                public shieldDelegate,
                public PopupUIDelegate {
public:
    static GS_Game* create() { return engine::make<GS_Game>(); }
    explicit GS_Game(const BattleRules& rules = {});
    ~GS_Game() override;
    bool init() override;

    // The frame, the states and input: GS_Game.cpp, GS_GameInput.cpp.
    void onEnter() override;
    void onExit() override;
    void cycle(float) override;
    bool handleEvent(XTouchEvent* event) override;
    bool handleKeyClicked(kKeyCode key) override;
    // Only the plane reports here, when it has flown off: the HUD and the panels listen to their own buttons.
    void actionPerformed(XActionEvent* event) override;
    void messageBoxDidClose(MessageBox* box) override;

    const BattleRules& rules() const { return m_rules; }
    kBattleState getState() const { return m_state; }
    // Nothing leads out of the data-error state.
    void setState(kBattleState state);
    // Ends the fly-in and every pause, panel and dialogue.
    void gotoGame();
    // Stops the fight over a missing record; the message box leads to the hangar.
    void gotoCrcError();
    // Saves the profile, as for a lost fight unless the stage was cleared, and switches to the hangar.
    void leaveToHangar();
    void openPausePopUpUI() { gotoPause(); }

    engine::Node* getFightLayer() const { return m_fightLayer; }
    engine::Node* getUiLayer() const { return m_uiLayer; }
    BgMap* getMap() const { return m_map; }
    // Moves the fight layer for this frame only; the shakes of one frame add up.
    void shakeFightLayer(engine::Point offset);

    // What is in the fight. All but the boss and the plane exist from init() on.
    Battlefield& field() const { return *m_field; }
    LootField& loot() const { return *m_loot; }
    StageScript& script() const { return *m_script; }
    BossFlow& bossFlow() const { return *m_bossFlow; }
    StageEnd& stageEnd() const { return *m_stageEnd; }
    StageInfoData* getSubStageInfo() const { return m_subStageInfo; }
    Boss* getBoss() const;
    XPlane* getPlane() override { return m_plane; }

    // Loading: GS_GameLoading.cpp. The loading panel calls the steps 6 to 19 in order.
    void loadResource(int step);
    // The whole loading at once, for a battle built in advance, which then waits for startAdvanceBattle().
    void loadAllResourcesAndInit();
    void startAdvanceBattle();

    // The plane: GS_GamePlane.cpp.
    void refreshPlane();
    void changePlane(char kind);
    void cyclePlane();
    void sucReborn();
    void planeUpgradeWeapon(int grades);
    // A boss's entrance, change or death and a dialogue keep the guns paused whatever is asked.
    void setPlanePauseShoot(bool pause);
    void shieldClosed() override { showTrans(false); }

    // Damage: GS_GameDamage.cpp. Each answers whether the hit landed, which it never does outside the fight.
    bool hurtEnemy(EnemyPlane* enemy, int damage);
    bool hurtBoss(int damage);
    bool hurtEnemyBullet(EnemyBullet* bullet, int damage);
    bool hurtPlane(int damage);
    bool isHurtPlane() const;
    // Every enemy dies as if shot down.
    void clearEnemyPlane();
    // The enemy bullets too.
    void clearHostiles();
    void addWeaponBullet(WeaponBullet* shot) override;
    void addEnemyBullet(EnemyBullet* bullet) override;

    // Numbers that live in the keyed value store: GS_GameCounters.cpp.
    static void setEnemyActionIndex(int script, int row);
    static int getEnemyActionIndex(int script);
    static void setBossLootNum(int count);
    static int getBossLootNum();
    static void setShowTrans(bool showing);
    static bool isShowTrans();

    // What the HUD and the dialogue ask of the stage.
    void switchMagnetOn();
    // The script's next step neither counts nor spawns.
    void skipScriptStep();
    // Moves the row's chain of dialogues on, lets a boss come that waited for it, and resumes the guns.
    void onDialogueOver(const EnemyAction* row);

    // The HUD: GS_GameHud.cpp.
    void refreshGameScore(int points);
    void refreshCrystal(int gained);
    void refreshHpLabel();
    void refreshShieldLabel();
    void refreshBombLabel();
    // `kind` is a LootData::Kind.
    void showUpgrade(int kind);
    // The bomb and shield buttons, at the stage's end.
    void hideSkillControls();
    BattleHud& hud() const { return *m_hud; }
    BossWarning& bossWarning() const;
    BossBar& bossBar() const;
    MagnetOffer& magnetOffer() const;
    // Steps the HUD's looping icons; for the states in which cycleUI() does not run.
    void cyclePanelAnims();

    // Skills: GS_GameSkills.cpp.
    void showBomb();
    bool isBombActive() const;
    void showTrans(bool);
    void showEnergy();

    // Dialogue and guides: GS_GameDialogue.cpp.
    void showDialogue(const EnemyAction* row, int dialogueId);
    bool isDialogueShowing() const;
    Conversation& conversation() const { return *m_conversation; }

    // Panels and purchases: GS_GamePanels.cpp, GS_GamePurchases.cpp.
    void gotoPause();
    // Opens the revive offer. It is only called in the fight state.
    void gotoReborn();
    void gotoBuyBomb();
    void gotoBuyShield();

    // The result and the offers: GS_GameResult.cpp.
    bool checkFightWin();
    bool checkFightResult();
    bool checkGift();
    bool checkLimitCountGiftPopUpUI();
    // The reward's OK sends the type back as a UIEvent.
    void showGainPopUpUI(int type, const std::vector<ItemInstance>& items);
    // Starts an ordinary battle with the best plane, through the loading panel.
    static void loadStage(int stageIndex);
    // The scene keeps no pointers to its pop-ups: it asks their registry.
    void onPopupUIClose() override {}

protected:
    // A touch in the fight that no button took.
    virtual void steerPlane(const XTouchEvent& touch);

private:
    enum class Loading { Starting, Running, WaitingInAdvance, HandedOver };
    enum class StageOverStep { FlyingOff, FlownOff, Decided };
    static constexpr int kNoTouch = -1;
    static constexpr int kRampageFrames = 180;

    void cycleReady();
    void cycleStageOver();
    void cycleGame();
    void cycleLayer();
    void cycleMap();
    void gotoReady();
    void showDataError();
    bool handleFightTouch(XTouchEvent* event);

    void cycleLoading();
    void runLoadingStep(int step);
    static void purgeEntityCaches();
    static void clearAllCahce();
    static void loadStageData();
    void initStage();
    void initLayers();
    void initMap();
    void finishLoading();
    void finishAdvanceBattle();
    static void playStageMusic();

    void initPlane();
    bool makePlane();
    void readStrengthening();
    void closeTakeOff();
    void offerRevive();
    void cycleOpenShoot();

    int strengthened(int damage) const { return static_cast<int>(damage * m_damageRate); }
    void onEnemyKilled(EnemyPlane& enemy);
    void loseLife(int damage);
    void shakeUnderHit();
    void toplayerShakeOver() { m_layerShaking = false; }

    // The HUD, the skills and the dialogue. The three layers exist before initUI().
    void initUI();
    // The upgrade notice, the rampage overlay and the stage-begin tip, which cycleEffect() steps.
    void initAnimation();
    void playStageTipAnim();
    void playStageBeginSound();
    void cycleUI();
    void cycleEffect();
    // In the fight: the HUD's buttons, then the dialogue's.
    bool handleHudTouch(XTouchEvent* event);
    bool isPauseButtonVisible() const;
    // The bomb's and the transformation's animations; called once, right after the first plane is made.
    void initSkills();
    void cycleBomb();
    void cycleNewBomb();
    void cycleTrans();
    void cycleEnergy();
    void cycleDialogue();
    void cycleGuide();
    // In every state, also before initUI().
    void cycleDialogueArrow();
    bool isMapScrollingInDialogue() const;
    // In the dialogue state.
    bool handleDialogueTouch(XTouchEvent* event);

    // The panels, the purchases and the result.
    void initPause();
    void initReborn();
    void initBuyBomb();
    void initBuyShield();
    // One frame, and one touch, of the pause, revive, shop and quit states.
    void cyclePanels();
    bool handlePanelTouch(XTouchEvent* event);
    // Null in the other states.
    BattlePanel* currentPanel() const;
    void resumeFromPause();
    void gotoPauseBack();
    void leavePauseBack();
    void openShop(PackShop& shop);
    // Back to the pause panel or on to the fight. Nothing happens unless the shop is open.
    void leaveShop(PackShop& shop);
    // For gotoGame(): notes that the limited-time offer has run out.
    void checkGiftTimeOver();
    // For sucReborn(), also when the panel is not open: hides it, its blink and the gift bag.
    void closeRevivePanel();
    // While any pop-up is open.
    bool handlePopUpTouch(XTouchEvent* event);
    // For onExit(), at any point of loading too.
    void closePopUps();
    // Observes "GS_Game" while the scene is on the stage.
    void eventCallback(engine::Object* event);
    void onPackPaid(const BattlePack& pack);
    void buyHpCallback();
    // In every state, also before initPause().
    void showPaidPack();
    // After any purchase, whoever sold it.
    void refreshStock();
    bool checkLotteryPopUpUI();
    bool checkThirdPlanePopUpUI();
    bool checkLimitTimeGiftPopUpUI();
    void showLimitTimeGiftPopUpUI();
    void showDiscountGiftPopUpUI(int context);

    const BattleRules m_rules;
    kBattleState m_state = kBattleStateLoading;
    Loading m_loading = Loading::Starting;
    StageOverStep m_stageOverStep = StageOverStep::FlyingOff;
    int m_loadingFrames = 0;
    int m_stepsLoaded = 0;
    int m_readyFrames = 0;
    int m_openShootCount = 0;
    int m_steerTouchId = kNoTouch;
    engine::Point m_fightLayerOffset;
    bool m_layerShaking = false;
    float m_damageRate = 1;
    int m_energyFrames = 0;
    int m_energyTotalFrame = kRampageFrames;
    bool m_panelFromPause = false;
    const BattlePack* m_unshownPack = nullptr;

    engine::Ref<StageInfoData> m_subStageInfo;
    std::unique_ptr<StagePreloader> m_preloader;
    std::unique_ptr<Battlefield> m_field;
    std::unique_ptr<LootField> m_loot;
    std::unique_ptr<StageScript> m_script;
    std::unique_ptr<BossFlow> m_bossFlow;
    std::unique_ptr<StageEnd> m_stageEnd;

    // Descendants; null until loading has made them.
    engine::Node* m_mapLayer = nullptr;
    engine::Node* m_fightLayer = nullptr;
    engine::Node* m_uiLayer = nullptr;
    BgMap* m_map = nullptr;
    XPlane* m_plane = nullptr;
    AnimationElement* m_takeOffPadAnim = nullptr;
    BattleHud* m_hud = nullptr;
    FightNotices* m_notices = nullptr;
    Bomb* m_bomb = nullptr;
    ShieldTransformation* m_transformation = nullptr;
    EnrageAnimation* m_enrageAnim = nullptr;
    Conversation* m_conversation = nullptr;
    PausePanel* m_pausePanel = nullptr;
    QuitPanel* m_quitPanel = nullptr;
    RevivePanel* m_revivePanel = nullptr;
    PackShop* m_bombShop = nullptr;
    PackShop* m_shieldShop = nullptr;
    GiftBag* m_giftBag = nullptr;
    ResumeCountdown* m_countdown = nullptr;
};
