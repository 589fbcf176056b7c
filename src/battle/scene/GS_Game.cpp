#include "battle/scene/GS_Game.h"

#include "anim/AnimationElement.h"
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/entities/background/BgMap.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/LootField.h"
#include "battle/scene/Stock.h"
#include "battle/scene/hud/MagnetOffer.h"
#include "battle/scene/stage/BossFlow.h"
#include "battle/scene/stage/StageEnd.h"
#include "battle/scene/stage/StagePreloader.h"
#include "battle/scene/stage/StageScript.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/NGameStringTip.h"
#include "gamedata/profile/UserBusiness.h"
#include "platform/ZtLibSDKUtil.h"
#include "services/Frames.h"

using namespace engine;

namespace {

constexpr int kBattleStateTag = 9;
constexpr const char* kNotificationName = "GS_Game";
constexpr double kFlyInSeconds = 2;
// The plane opens fire in the second frame of the fight.
constexpr int kOpenShootFrames = 2;

constexpr int kDataErrorBoxTag = 10003;
constexpr int kJumpToLogin = 1001;

// Removed nodes keep their pictures until the end of the frame; this is pooled after them.
class CacheCleaner : public Object {
public:
    ~CacheCleaner() override { SceneManager::cleanUnusedResrouce(); }
};

} // namespace

GS_Game::GS_Game(const BattleRules& rules) : m_rules(rules) {}

GS_Game::~GS_Game()
{
    purgeEntityCaches();
    Boss::setCacheBossResource(false);
    removeAllChildren();
    pooled<CacheCleaner>();
}

bool GS_Game::init()
{
    if (!GSLayer::init())
        return false;
    m_preloader = std::make_unique<StagePreloader>();
    m_field = std::make_unique<Battlefield>(*this);
    m_loot = std::make_unique<LootField>(*this);
    m_script = std::make_unique<StageScript>(*this);
    m_bossFlow = std::make_unique<BossFlow>(*this);
    m_stageEnd = std::make_unique<StageEnd>(*this);
    if (m_rules.isTaggedAsBattle)
        setStateTag(kBattleStateTag);
    Utilities::getInstance()->setShowTouchPointEnable(false);
    return true;
}

void GS_Game::onEnter()
{
    GSLayer::onEnter();
    Notifications::instance().addObserver(this, kNotificationName,
                                          [this](Object* event) { eventCallback(event); });
    Notifications::instance().addObserver(this, ZtLibSDKUtil::kStockChanged,
                                          [this](Object*) { refreshStock(); });
}

void GS_Game::onExit()
{
    Notifications::instance().removeObserver(this);
    Utilities::clearMessageBoxDelegate(this);
    closePopUps();
    client::fight().resetData();
    GSLayer::onExit();
}

Boss* GS_Game::getBoss() const
{
    return m_bossFlow->getBoss();
}

void GS_Game::cycle(float)
{
    switch (m_state) {
    case kBattleStateLoading: cycleLoading(); break;
    case kBattleStateReady: cycleReady(); break;
    case kBattleStateFight: cycleGame(); break;
    case kBattleStateStageOver: cycleStageOver(); break;
    case kBattleStateDialogue:
        cycleGuide();
        cycleDialogue();
        if (isMapScrollingInDialogue())
            cycleMap();
        cycleEffect();
        break;
    case kBattleStatePause:
    case kBattleStateRevive:
    case kBattleStateBuyBomb:
    case kBattleStateBuyShield:
    case kBattleStateQuitConfirm: cyclePanels(); break;
    case kBattleStateDataError: showDataError(); break;
    }
    cycleDialogueArrow();
    showPaidPack();
}

void GS_Game::cycleGame()
{
    cyclePlane();
    m_script->cycleEnemyCreate();
    cycleLayer();
    cycleOpenShoot();
    m_field->cycleEnemyPlane();
    m_field->cycleEnemyLaser();
    m_field->cycleWeaponBulletSet();
    m_field->cycleWeaponBulletAnim();
    m_field->cycleEnemyBulletSet();
    m_field->cycleBlastSet();
    m_field->cycleDivideBullet();
    m_loot->cycleLootItem();
    m_bossFlow->cycleBoss();
    cycleBomb();
    cycleTrans();
    m_bossFlow->cycleBossWaring();
    cycleUI();
    cycleEffect();
    cycleDialogue();
    m_field->cycleParticle();
    cycleNewBomb();
    if (m_stageEnd->isCoverMoving())
        m_stageEnd->cycleCover();
    else
        cycleMap();
}

void GS_Game::cycleLayer()
{
    m_fightLayerOffset = {};
    if (!m_layerShaking)
        m_fightLayer->setPosition(m_fightLayerOffset);
}

void GS_Game::shakeFightLayer(Point offset)
{
    m_fightLayerOffset += offset;
    m_fightLayer->setPosition(m_fightLayerOffset);
}

void GS_Game::cycleMap()
{
    if (m_map)
        m_map->cycle(0);
}

void GS_Game::setState(kBattleState state)
{
    // The rest of the frame in which a record was missed still runs, and must not lead back into the fight.
    if (m_state != kBattleStateDataError)
        m_state = state;
}

void GS_Game::gotoReady()
{
    playStageTipAnim();
    setPlanePauseShoot(true);
    m_readyFrames = frames::fromSeconds(kFlyInSeconds);
    setState(kBattleStateReady);
    Utilities::getInstance()->removeTouchParticleEffect(true);
    m_stageEnd->setMagnetAvailable(stock::count(kItemMagnet) > 0);
    magnetOffer().refreshCount();
}

void GS_Game::cycleReady()
{
    cyclePanelAnims();
    cycleMap();
    cyclePlane();
    cycleEffect();
    m_takeOffPadAnim->cycle();
    if (--m_readyFrames <= 0) {
        m_openShootCount = kOpenShootFrames;
        gotoGame();
    }
}

void GS_Game::gotoGame()
{
    client::fight().isStarted = true;
    m_steerTouchId = kNoTouch;
    setState(kBattleStateFight);
    if (m_plane)
        m_plane->stopMoving();
    checkGiftTimeOver();
}

void GS_Game::skipScriptStep()
{
    m_script->skipStep();
}

void GS_Game::onDialogueOver(const EnemyAction* row)
{
    m_openShootCount = kOpenShootFrames;
    if (!row)
        return;
    DialogueBusiness& chain = m_script->dialogueOf(*row);
    chain.nextDialogue();
    if (client::fight().isPreBossDialogueShown && chain.isFinished())
        client::fight().isBossAllowed = true;
}

void GS_Game::switchMagnetOn()
{
    m_loot->switchMagnetOn();
}

void GS_Game::actionPerformed(XActionEvent* event)
{
    if (event->getSource() == m_plane && m_stageOverStep == StageOverStep::FlyingOff)
        m_stageOverStep = StageOverStep::FlownOff;
}

void GS_Game::cycleStageOver()
{
    if (m_stageOverStep == StageOverStep::FlyingOff) {
        cycleGame();
    } else if (m_stageOverStep == StageOverStep::FlownOff) {
        m_stageOverStep = StageOverStep::Decided;
        client::fight().isCleared = true;
        // The offers go by the profile as it was before this stage was cleared.
        checkFightWin();
        client::userBusiness().saveUserData(true);
    }
}

void GS_Game::leaveToHangar()
{
    client::userBusiness().saveUserData(client::fight().isCleared);
    SceneManager::getInstance()->replaceGameState(kStateHangar);
}

void GS_Game::gotoCrcError()
{
    m_state = kBattleStateDataError;
}

// From the frame, not from gotoCrcError(): a battle built in advance fails long before it is on the stage,
// and the box, which is the only way out, may be displaced by another.
void GS_Game::showDataError()
{
    Utilities* overlay = Utilities::getInstance();
    if (!overlay->isAllMessageClosed())
        return;
    overlay->fadeLoadingAnim();
    overlay->showMessage(NGameStringTip::getTip(kTipDataError) + " \n点击确定返回登录。", this,
                         kDataErrorBoxTag);
}

void GS_Game::messageBoxDidClose(MessageBox* box)
{
    if (box->getTag() != kDataErrorBoxTag)
        return;
    Utilities::getInstance()->clearPopPanel();
    Settings::setInteger("last_selected_region_id", -1);
    Utilities::getInstance()->jumpTo(kJumpToLogin);
    leaveToHangar();
}
