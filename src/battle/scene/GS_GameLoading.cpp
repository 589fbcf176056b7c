/*
 * Loads the battle in numbered steps and then enters the ready state. Normally cycleLoading()
 * waits a few frames and the loading panel calls loadResource() step by step; without a panel a
 * loop here does it. A battle built in advance runs the steps in one go, waits for
 * startAdvanceBattle() and is completed by the next loading frame. The order matters: the tables
 * choose the stage, the stage feeds the preloader, and the layers come before what is added to
 * them.
 */
#include "battle/scene/GS_Game.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/entities/background/BgMap.h"
#include "battle/entities/effects/Blast.h"
#include "battle/entities/effects/LootItem.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/player/WeaponBullet.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/stage/BossFlow.h"
#include "battle/scene/stage/StageEnd.h"
#include "battle/scene/stage/StagePreloader.h"
#include "battle/scene/stage/StageScript.h"
#include "engine/gfx/TextureCache.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"
#include "ui/overlays/LoadingAnimation.h"

using namespace engine;

namespace {

// The values run on without a gap from 6 to 19, and loadResource() counts on that. A step put in
// between shifts those after it, and the loading panel has to call the same range.
enum Step {
    kStepTables = 6,
    kStepTextures,
    kStepHud,
    kStepBosses,
    kStepEnemies,
    kStepUpgradeNotice,
    kStepShots,
    kStepLoot,
    kStepPlane,
    kStepPanels,
    kStepShops,
    kStepOverlays,
    kStepParticles,
    kStepLast,
};

// The cover is added first, and so lies below the fight.
enum LayerZ { kMapLayerZ = 0, kCoverZ = 1, kFightLayerZ = 1, kUiLayerZ = 2 };

constexpr int kFramesBeforeProgress = 3;
// All stages share the tables of the mode's first folder.
constexpr int kStageFolder = 0;

// The layer stays hidden until finishLoading() shows all three together, so a half-built battle is
// not seen.
Node* addHiddenLayer(Node& scene, LayerZ z)
{
    Node* layer = Node::create();
    layer->setVisible(false);
    scene.addChild(layer, z);
    return layer;
}

} // namespace

void GS_Game::cycleLoading()
{
    if (m_loading == Loading::HandedOver) {
        finishAdvanceBattle();
    } else if (m_loading == Loading::Starting && m_loadingFrames++ == kFramesBeforeProgress) {
        // The counter is compared before it grows, so the first three calls see 0, 1 and 2 and the
        // fourth gets here. Leaving Starting keeps this branch from running again.
        m_loading = Loading::Running;
        if (const LoadingAnimation* panel = Utilities::getInstance()->getLoadingAnim()) {
            if (panel->isPlayable())
                Utilities::getInstance()->showLoadingProgressAnim();
            else
                gotoCrcError();
            // The panel calls the steps itself; going on would run them all within this frame.
            return;
        }
        // Entered without the loading panel, which would have called the steps.
        for (int step = kStepTables; step <= kStepLast; ++step)
            loadResource(step);
    }
}

void GS_Game::loadResource(int step)
{
    // Takes just the step that is due: after three steps that is 6 + 3 = 9, and a repeated, early
    // or late call is ignored.
    if (m_state != kBattleStateLoading || step != kStepTables + m_stepsLoaded)
        return;
    ++m_stepsLoaded;
    runLoadingStep(step);
    // The music starts one step before the end, when the slow loading is nearly over.
    if (step == kStepParticles) {
        client::sound().preloadBackgroundMusic(kMusicBattle0);
        playStageMusic();
    } else if (step == kStepLast) {
        Utilities::getInstance()->fadeLoadingAnim();
        gotoReady();
    }
}

void GS_Game::loadAllResourcesAndInit()
{
    // Calls runLoadingStep() directly, so the music, the fading of the loading panel and the ready
    // state are left out; finishAdvanceBattle() supplies the music and the ready state later. The
    // state is tested before each step, so a data error ends the loop.
    for (int step = kStepTables; step <= kStepLast && m_state == kBattleStateLoading; ++step)
        runLoadingStep(step);
    m_loading = Loading::WaitingInAdvance;
}

void GS_Game::startAdvanceBattle()
{
    m_loading = Loading::HandedOver;
}

void GS_Game::finishAdvanceBattle()
{
    // The plane made last owns the keyed values, and the hangar has made one since.
    refreshPlane();
    // The HUD was built well before the battle starts, so its numbers are read from the stock
    // again. The crystals are refreshed with a gain of 0, which changes no total.
    refreshBombLabel();
    refreshHpLabel();
    refreshShieldLabel();
    refreshCrystal(0);
    playStageMusic();
    gotoReady();
}

void GS_Game::runLoadingStep(int step)
{
    switch (step) {
    case kStepTables:
        // The caches are emptied before this stage loads anything, or its own entries would be
        // thrown out too.
        clearAllCahce();
        loadStageData();
        initStage();
        break;
    case kStepTextures:
        m_preloader->cacheTextureFile();
        m_preloader->cacheTexture();
        break;
    case kStepHud:
        m_preloader->initMedia();
        // The layers come first: initUI() expects them, and initMap() adds the map to one of them.
        initLayers();
        initUI();
        initMap();
        break;
    case kStepBosses: m_preloader->loadGameRes(StagePreloader::kBosses); break;
    case kStepEnemies: m_preloader->loadGameRes(StagePreloader::kEnemies); break;
    case kStepUpgradeNotice: m_preloader->loadGameRes(StagePreloader::kUpgradeNotice); break;
    case kStepShots: m_preloader->loadGameRes(StagePreloader::kShots); break;
    case kStepLoot: m_preloader->loadGameRes(StagePreloader::kLoot); break;
    case kStepPlane: initPlane(); break;
    case kStepPanels:
        initPause();
        initReborn();
        break;
    case kStepShops:
        initBuyBomb();
        initBuyShield();
        break;
    case kStepOverlays: initAnimation(); break;
    case kStepParticles: m_field->initParticleNode(); break;
    case kStepLast:
        m_preloader->prepareDrawing();
        finishLoading();
        break;
    }
}

void GS_Game::purgeEntityCaches()
{
    Blast::purgeCache();
    LootItem::purgeCache();
    WeaponBullet::purgeCache();
    EnemyBullet::purgeCache();
}

void GS_Game::clearAllCahce()
{
    purgeEntityCaches();
    SceneManager::cleanUnusedResrouce();
}

void GS_Game::loadStageData()
{
    GameData* tables = GameData::sharedGameData();
    // Not in the constructor: the battle before switches this off as it dies, a moment later.
    Boss::setCacheBossResource(tables->gameMode != GameData::kModeEndless);
    tables->loadStageData(tables->gameMode, kStageFolder);
}

void GS_Game::initStage()
{
    GameData* tables = GameData::sharedGameData();
    m_subStageInfo = tables->getSubStageInfo(client::fight().stageIndex);
    // A script named "s1" is read from "s1.xd". A missing record or an empty name skips the start,
    // and the test for empty rows below then catches it.
    if (m_subStageInfo && !m_subStageInfo->scriptName.empty())
        m_script->start(tables->createStageData((m_subStageInfo->scriptName + ".xd").c_str()));
    // Without its script a stage would count as cleared at once.
    if (m_script->rows().empty()) {
        XTool::logError("[%s] initStage error, param NULL!", m_rules.logName);
        gotoCrcError();
        return;
    }
    // The count lives in the keyed store and not in the scene, so a new stage has to reset it
    // itself.
    setBossLootNum(0);
    m_stageEnd->initCover(kCoverZ);
    m_stageEnd->initEndGetLoot(tables->lootEndDatas);
    // The preloader gets a pointer to the script's rows, so the script must have been started by
    // now. The later loading steps work from what is set here.
    m_preloader->setStage(m_subStageInfo, &m_script->rows(), client::fight().planeId);
}

void GS_Game::initLayers()
{
    m_mapLayer = addHiddenLayer(*this, kMapLayerZ);
    m_fightLayer = addHiddenLayer(*this, kFightLayerZ);
    m_uiLayer = addHiddenLayer(*this, kUiLayerZ);
    m_bossFlow->initDimmer();
}

void GS_Game::initMap()
{
    // The record is used without a test because a stage without one has already gone to the data
    // error in initStage(), and the later steps run only in the loading state.
    m_map = BgMap::create(m_subStageInfo->mapGroupId);
    m_mapLayer->addChild(m_map);
}

void GS_Game::finishLoading()
{
    if (m_rules.walksScriptWhileLoading) {
        m_script->cycleEnemyCreate();
        m_script->hold();
    }
    for (Node* layer : {m_mapLayer, m_fightLayer, m_uiLayer})
        layer->setVisible(true);
    TextureCache::instance().logReport();
    Utilities::getInstance()->clearBg();
}

void GS_Game::playStageMusic()
{
    client::sound().preloadBackgroundMusic(kMusicBoss);
    // Odd stages play the first battle track and even ones the second: stage 3 gets kMusicBattle0,
    // stage 4 kMusicBattle1.
    client::sound().playBackgroundMusic(client::fight().stageIndex % 2 == 1 ? kMusicBattle0 : kMusicBattle1);
}
