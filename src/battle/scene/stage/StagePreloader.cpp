/*
 * Walks from the stage's script, the chosen plane and the loot table to the records they lead to,
 * and loads the pictures, animations, blasts and sounds these name. setStage() comes first, since
 * the walks read its pointers. cacheTextureFile() gathers file names and cacheTexture() uses them
 * up, while loadGameRes() follows the records themselves, one kind per call. The load methods call
 * one another down to blasts and particles, with isNew() turning away repeats and null records.
 * prepareDrawing() works on the textures cached by then, so it belongs after the loading.
 */
#include "battle/scene/stage/StagePreloader.h"

#include "anim/AnimationElement.h"
#include "battle/entities/effects/ParticleSprite.h"
#include "battle/entities/enemy/Boss.h"
#include "battle/entities/player/Armament.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/stage/BossFlow.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/records/stage/MapData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "services/graphics/TextureManager.h"
#include "services/sound/NSound.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

constexpr const char* kFixedTextures[] = {
    "effect/bisha1.png",
    "effect/waihuan.png",
    "gameUI/effect/trans.png",
    "gameUI/gameUI/warning.png",
    "gameUI/gameUI/warning-bg.png",
    "gameUI/gameUI/warning-t.png",
    "gameUI/gameUI/pause000.png",
    "gameUI/gameUI/button-blue.png",
    // Entities ask for these in mid-fight.
    "enemy/enemyhpdark2.png",
    "enemy/enemyhp2.png",
    "gameUI/effect/ca_effect.png",
};

constexpr kSound kFightSounds[] = {
    kSoundExplosion,    kSoundPickUpCrystal, kSoundPickUpUpgrade, kSoundPickUpEnergy,
    kSoundPickUpSupply, kSoundRampage,       kSoundBossWarning,   kSoundBomb,
    kSoundTransform,    kSoundShootEffect,   kSoundFlyOff,        kSoundClick,
    kSoundPausePanel,   kSoundRevivePanel,   kSoundBuyBombPanel,  kSoundBuyShieldPanel,
};

constexpr int kWingmanGrades = 3;

// All that sprites, animations, blasts and particles blend with in a fight.
constexpr Blend kFightBlends[] = {
    kBlendPremultiplied,
    kBlendStraight,
    {BlendFactor::SrcAlpha, BlendFactor::One},
    {BlendFactor::One, BlendFactor::One},
    {BlendFactor::DstColor, BlendFactor::DstAlpha},
    {BlendFactor::SrcAlpha, BlendFactor::DstAlpha},
};

GameData& tables()
{
    return *GameData::sharedGameData();
}

// Gathers the plane's own two weapons and those of its wingmen at each grade, whichever is in use.
// Repeats stay in: the picture list and isNew() drop them later.
std::vector<int> weaponsOf(const NEngineData& plane)
{
    std::vector<int> weapons = {plane.mainWeaponId, plane.secondWeaponId};
    for (int grade = 0; grade < kWingmanGrades; ++grade) {
        if (const NWingmanData* wingmen = HeronData::sharedData()->getWingmanData(plane.wingmanId, grade)) {
            std::ranges::copy(wingmen->firstWeaponIds, std::back_inserter(weapons));
            std::ranges::copy(wingmen->secondWeaponIds, std::back_inserter(weapons));
        }
    }
    return weapons;
}

} // namespace

// Leaves m_loaded and m_held as they are, so records loaded for an earlier stage still count as
// loaded.
void StagePreloader::setStage(const StageInfoData* stage, const Table<EnemyAction>* script, int planeId)
{
    m_stage = stage;
    m_script = script;
    m_planeId = planeId;
}

// The rows of the repeating part may come round with any of their lists.
std::vector<std::vector<int>> StagePreloader::idListsOf(int rowIndex) const
{
    const EnemyAction& row = *m_script->row(rowIndex);
    // With endlessLoopIndex at 10, row 9 gives one list, its norIds, while row 10 gives all of its
    // norIdLists.
    return rowIndex >= m_stage->endlessLoopIndex ? row.norIdLists : std::vector<std::vector<int>>{row.norIds};
}

// Flattens the wave lists of each wave row, then goes from wave to lines to enemy records. A wave
// or enemy that the tables lack is skipped here without an error; StageScript raises one when it
// comes to spawn it. Sons are not in the result: loadEnemyRes() finds them from their parent.
std::vector<const EnemyData*> StagePreloader::scriptEnemies() const
{
    std::vector<const EnemyData*> enemies;
    const auto addWaves = [&](const std::vector<std::vector<int>>& lists,
                              const GroupedTable<EnemyWave>& waves) {
        for (const int waveId : lists | std::views::join) {
            if (!waves.group(waveId))
                continue;
            for (const EnemyWave* line : *waves.group(waveId)) {
                if (const EnemyData* enemy = tables().getEnemyData(line->enemyDataId))
                    enemies.push_back(enemy);
            }
        }
    };
    for (int index = 0; index < m_script->count(); ++index) {
        if (const EnemyAction* row = m_script->row(index); row->actionType == EnemyAction::Type::Waves) {
            addWaves(idListsOf(index), tables().enemyWaveGroups);
            addWaves(row->randomWaveLists, tables().enemyRanWaveGroups);
        }
    }
    return enemies;
}

std::vector<const BossData*> StagePreloader::scriptBossForms() const
{
    std::vector<const BossData*> forms;
    // With boss caching off the loop ends before its first row, so neither the picture list nor
    // the kBosses step gets a form.
    for (int index = 0; Boss::isCacheBossResource() && index < m_script->count(); ++index) {
        const EnemyAction& row = *m_script->row(index);
        for (const std::vector<int>& ids : idListsOf(index)) {
            if (!row.isBoss() || ids.empty())
                continue;
            if (const Table<BossData>* boss = BossFlow::formsOf(row, ids.front()))
                forms.insert(forms.end(), boss->begin(), boss->end());
        }
    }
    return forms;
}

// Crosses each weapon with every grade below Armament::kGradeCount and follows the index found
// there to its shots. An unknown plane gives an empty list, and gaps in the tables are skipped.
std::vector<const WeaponBulletData*> StagePreloader::shotsOf(int planeId)
{
    std::vector<const WeaponBulletData*> shots;
    const NEngineData* plane = HeronData::sharedData()->getPlaneData(planeId);
    if (!plane)
        return shots;
    for (const int weaponId : weaponsOf(*plane)) {
        for (int grade = 0; grade < Armament::kGradeCount; ++grade) {
            const WeaponBulletIndex* guns = tables().getWeaponBulletIndex(weaponId, grade);
            if (!guns)
                continue;
            for (const int id : guns->weaponBulletIds) {
                if (const WeaponBulletData* shot = tables().getWeaponBulletDatas().row(id))
                    shots.push_back(shot);
            }
        }
    }
    return shots;
}

// Needs setStage() first, for the stage and the script are read without a null check. The list
// starts afresh, so names that cacheTexture() has not used yet are dropped.
void StagePreloader::cacheTextureFile()
{
    m_textureFiles.clear();
    addMapTextureFiles();
    for (const EnemyData* enemy : scriptEnemies())
        addTextureFiles(*enemy);
    for (const BossData* form : scriptBossForms())
        addTextureFiles(*form);
    for (const WeaponBulletData* shot : shotsOf(m_planeId))
        addTextureFiles(*shot);
    for (const LootData* loot : tables().getLootDatas())
        addTextureFiles(*loot);
    for (const char* file : kFixedTextures)
        addTextureFile(file);
}

void StagePreloader::addMapTextureFiles()
{
    for (const MapData* rule : tables().getMapdatas(m_stage->mapGroupId)) {
        if (const MapGroupData* group = tables().getMapGroupdatas().row(rule->groupIndex)) {
            for (const std::string& name : group->imageFiles)
                addTextureFile("map/" + name);
        }
    }
}

void StagePreloader::addTextureFiles(const AnimationSource& source)
{
    for (const std::string& file : source.imageFiles)
        addTextureFile(file);
}

// Keeps each name once, by a search through the whole list, since enemies and shots come with
// repeats.
void StagePreloader::addTextureFile(const std::string& file)
{
    if (std::ranges::find(m_textureFiles, file) == m_textureFiles.end())
        m_textureFiles.push_back(file);
}

void StagePreloader::cacheTexture()
{
    // A name is popped only after its texture is cached, because the call still refers to it.
    // Files are decoded from the end of the list, which is empty afterwards: a second call does
    // nothing until the list is built again.
    for (; !m_textureFiles.empty(); m_textureFiles.pop_back())
        m_held.emplace_back(TextureManager::getInstance()->cacheTexture(m_textureFiles.back()));
}

void StagePreloader::initMedia()
{
    for (const kSound id : kFightSounds)
        client::sound().preloadEffect(id);
}

void StagePreloader::loadGameRes(ResourceKind kind)
{
    switch (kind) {
    case kEnemies:
        for (const EnemyData* enemy : scriptEnemies())
            loadEnemyRes(enemy);
        break;
    case kBosses:
        for (const BossData* form : scriptBossForms())
            loadBossRes(*form);
        break;
    case kUpgradeNotice:
        loadAnimation("gameUI/effect/upgrade_tip.am", {"gameUI/effect/upgrade_tip1.png"});
        break;
    case kShots: loadPlaneRes(m_planeId); break;
    case kLoot:
        for (const LootData* loot : tables().getLootDatas())
            loadAnimation(*loot);
        break;
    }
}

void StagePreloader::loadAnimation(const std::string& file, const std::vector<std::string>& pictures)
{
    m_held.emplace_back(AnimationElement::create(file, pictures));
}

// A source with no animation name has nothing to load, so an optional one such as an enemy's
// effect can be passed in unchecked.
void StagePreloader::loadAnimation(const AnimationSource& source)
{
    if (!source.animName.empty())
        loadAnimation(source.animFile, source.imageFiles);
}

// One form may come up in several rows, and isNew() lets only its first visit through. From the
// form the load goes on to its destroyBlastType and to the bullet of each run of each gun.
void StagePreloader::loadBossRes(const BossData& form)
{
    if (!isNew(&form))
        return;
    loadAnimation(form);
    loadBlastGroupRes(form.destroyBlastType);
    for (const BossAttackPointData* gun : form.attackPoints) {
        for (const GunRun& run : gun->runs)
            loadEnemyBulletRes(run.bulletId);
    }
}

// Calls itself for the sons. isNew() marks the record before that, so sons that lead back to their
// parent end the recursion, as does an id with no record.
void StagePreloader::loadEnemyRes(const EnemyData* enemy)
{
    if (!isNew(enemy))
        return;
    loadAnimation(*enemy);
    loadAnimation(enemy->effect);
    if (enemy->specialType == EnemyData::Special::LaserLink)
        loadAnimation("enemy/laser-pair.am", {"enemy/laser-pair.png"});
    if (enemy->hasSound)
        client::sound().preloadEffect(("media/" + enemy->soundFile).c_str());
    loadBlastGroupRes(enemy->destroyBlastType);
    for (const EnemyAttackPointData* gun : enemy->attackPoints | std::views::join)
        loadEnemyBulletRes(gun->bulletId);
    for (const int sonId : enemy->sonEnemyIds)
        loadEnemyRes(tables().getEnemyData(sonId));
}

void StagePreloader::loadEnemyBulletRes(int bulletId)
{
    const BulletData* bullet = tables().getBulletDatas().row(bulletId);
    if (!isNew(bullet))
        return;
    loadAnimation(*bullet);
    loadBlastGroupRes(bullet->hitBlastType);
    loadBlastGroupRes(bullet->destroyBlastType);
}

// Takes the plane by id and leaves m_planeId alone. Shots that another plane has already brought
// in are passed over by isNew(), so a change of plane loads only what is new.
void StagePreloader::loadPlaneRes(int planeId)
{
    for (const WeaponBulletData* shot : shotsOf(planeId))
        loadShotRes(shot);
    if (const NEngineData* plane = HeronData::sharedData()->getPlaneData(planeId))
        loadBlastGroupRes(plane->destroyBlastType);
}

void StagePreloader::loadShotRes(const WeaponBulletData* shot)
{
    if (!isNew(shot))
        return;
    loadAnimation(*shot);
    if (!shot->endEffectName.empty())
        loadAnimation(shot->endEffectFile, shot->endEffectImageFiles);
    // laserHurtValue is used here as a blast group id, like the two blast types. The casts give
    // the list a single type, and a negative id is dropped in loadBlastGroupRes().
    for (const int groupId : {int(shot->hitBlastType), int(shot->trailBlastType), shot->laserHurtValue})
        loadBlastGroupRes(groupId);

    const std::vector<int>& params = shot->shootParams;
    // A shot of this pattern carries a blast group and the row of a further shot among its
    // parameters. The size test covers kSplitShot alone, so kSplitGroup must be the lower index.
    // isNew() ends the recursion if shots name each other.
    if (shot->shootType == WeaponBulletData::Pattern::SplittingHoverPair && std::ssize(params) > kSplitShot) {
        loadBlastGroupRes(params[kSplitGroup]);
        loadShotRes(tables().getWeaponBulletDatas().row(params[kSplitShot]));
    }
}

// A negative id stands for no blast. Groups are walked again at each call, while their parts are
// checked one by one: a part shared by two groups is loaded once.
void StagePreloader::loadBlastGroupRes(int groupId)
{
    if (groupId < 0)
        return;
    for (const BlastGroupData* part : tables().getBlastGroupDatas(groupId)) {
        if (part->partKind == BlastGroupData::PartKind::Particles)
            loadParticleRes(part->partId);
        else if (const BlastData* blast = tables().getBlastDatas().row(part->partId); isNew(blast))
            loadAnimation(*blast);
    }
}

// Making the group once leaves its descriptions and its frame list in their caches.
void StagePreloader::loadParticleRes(int groupIndex)
{
    if (const ParticleGroupData* group = tables().particleGroupDatas.row(groupIndex); isNew(group)) {
        Texture* texture = TextureManager::getInstance()->cacheTexture(Battlefield::kParticleTexture);
        ParticleBatch* batch = ParticleBatch::create(texture);
        ParticleSprite::create(batch, group);
        batch->removeAllChildren();
    }
}

// Bosses and backgrounds may be drawn in another hue.
void StagePreloader::prepareDrawing()
{
    XSprite* sprite = XSprite::create();
    sprite->initShader();
    Program* hue = sprite->getProgram();
    hue->compile();
    for (Texture* texture : TextureCache::instance().textures()) {
        // Six blends without a program and one with the hue make seven calls for each texture: 100
        // cached textures take 700.
        for (const Blend& blend : kFightBlends)
            Renderer::instance().prepare(*texture, blend);
        Renderer::instance().prepare(*texture, kBlendPremultiplied, hue);
    }
}
