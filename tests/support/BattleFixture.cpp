/*
 * Builds battles from rows made up by the test instead of the shipped stages. SetUp() launches the
 * game on a scratch copy of the resources, loads as far as the tables and empties those the test
 * will fill. The add functions then append rows that refer to each other by index, and begin()
 * hands over the script and runs the remaining loading steps. Rows and script therefore belong
 * before begin(), while bullets can be added to the running battle.
 */
#include "support/BattleFixture.h"

#include "battle/scene/stage/StageEnd.h"
#include "battle/scene/stage/StageScript.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "services/Common.h"
#include "support/EnemyFixture.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Loading is split here: SetUp() runs this step, begin() the ones after it up to the last.
constexpr int kTablesStep = 6;
constexpr int kLastStep = 19;
constexpr int kFirstOwnBlastGroup = 100;

} // namespace

void ScratchGameFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(HostFixture::SetUp());
    setLogSink([](const std::string&) {});
    const std::string copy = m_scratch / "resources";
    fs::copy(Files::resourceRoot(), copy, fs::copy_options::recursive);
    // Before launch(), so that the game reads the copy and the files a test adds to it.
    Files::setResourceRoot(copy);
    ASSERT_EQ(launch(), "");
    step();
}

void ScratchGameFixture::takeResourcesAway()
{
    fs::remove_all(m_scratch / "resources");
    Files::forgetMissing();
}

void BattleFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(ScratchGameFixture::SetUp());
    stock(kItemLife) = 3;
    stock(kItemShield) = 0;
    scenes().replaceGameState(stateId);
    // Stops while the battle is still loading. The tables are there to be changed, and the later
    // steps have not yet run on them.
    battle()->loadResource(kTablesStep);
    ASSERT_EQ(battle()->getState(), kBattleStateLoading);

    GameData& rows = tables();
    // Emptied so that a test's first row has index 0. The blast and dialogue tables keep their
    // shipped rows, so new ones there are numbered from the current count.
    rows.weaponBulletIndexes.clear();
    rows.enemyDatas.clear();
    rows.enemyWaveGroups.clear();
    rows.bossLarGroups.clear();
    rows.bulletDatas.clear();
    rows.lootDatas.clear();
    rows.lootEndDatas.clear();
    for (const std::string folder : {"bullet/", "enemy/", "effect/", "item/"}) {
        // Rows made below name these files, so each folder gets an animation and a 40 by 40
        // picture called test.
        EnemyFixture::writeAnimations(folder + "test.am", {{0, 1}});
        writePicture(folder + "test.png", Image(40, 40, kWhite));
    }
}

void BattleFixture::begin()
{
    battle()->script().start(m_script);
    battle()->stageEnd().initEndGetLoot(tables().lootEndDatas);
    for (int loadingStep = kTablesStep + 1; loadingStep <= kLastStep; ++loadingStep)
        battle()->loadResource(loadingStep);
    stepUntil([] { return battle()->getState() != kBattleStateReady; });
}

void BattleFixture::beginFight()
{
    begin();
    step(2);
    // A failed assertion leaves this function but not the test that called it, so the plane is
    // then not put in its place.
    ASSERT_TRUE(stepUntil([] { return !plane().isAutoPilot(); }));
    plane().resetAlphaTime();
    plane().initPos(kPlanePlace);
}

void BattleFixture::beginEndlessFight()
{
    // A row without ids whose delay outlasts any test by far, which keeps the script from running
    // out.
    addRow({}, kNever);
    beginFight();
}

EnemyData* BattleFixture::addEnemyRow()
{
    EnemyData* row = EnemyFixture::enemyRow();
    // Ids are indexes into the table. This holds because the new row is the last one.
    row->enemyId = tables().enemyDatas.count() - 1;
    row->score = 10;
    row->blastAttack = -1;
    return row;
}

int BattleFixture::addWave(const EnemyData* enemy, Point at, int count)
{
    EnemyWave* line = EnemyWave::create();
    line->enemyDataId = enemy->enemyId;
    line->enemyCount = count;
    line->hasStartPos = true;
    // A wave's x is counted from the middle of the view, while the caller gives it from the left
    // edge. In a view 480 wide, 100 becomes -140.
    line->startX = static_cast<int>(at.x) - Common::viewWidth() / 2;
    line->startY = static_cast<int>(at.y);
    line->trackGroups.push_back(TrackGroup::create("1,0;-1,0,-1"));
    tables().enemyWaveGroups.push_back({line});
    return static_cast<int>(tables().enemyWaveGroups.size()) - 1;
}

LootData* BattleFixture::addLootRow(LootData::Kind kind, int count, int value)
{
    LootData* row = tables().lootDatas.emplace_back(LootData::create());
    row->lootRowId = tables().lootDatas.count() - 1;
    row->setAnimation("item/", "test", "test");
    row->lootKind = kind;
    row->lootCount = count;
    row->lootValue = value;
    return row;
}

int BattleFixture::addBlastGroup(int ticks)
{
    // Static, so the number climbs from test to test and no two groups share an id or an animation
    // file within one process.
    static int nextGroupId = kFirstOwnBlastGroup;
    BlastData* blast = tables().blastDatas.emplace_back(BlastData::create());
    blast->setAnimation("effect/", "test" + std::to_string(nextGroupId), "test");
    EnemyFixture::writeAnimations(blast->animFile, {{0, ticks}});
    BlastGroupData* part = tables().blastGroupDatas.emplace_back(BlastGroupData::create());
    part->groupId = nextGroupId;
    // The blast was appended just above, so its index is the count minus one. The part must be
    // made after it.
    part->partId = static_cast<short>(tables().blastDatas.count() - 1);
    part->partOffsetX = 30;
    part->partCount = 1;
    return nextGroupId++;
}

int BattleFixture::addDialogue()
{
    // The text goes in first, because the dialogue refers to it by its index. Times and ids are
    // parallel lists, here with one entry each.
    tables().dialogueConts.emplace_back(DialogueCont::create())->lineText = "喂";
    DialogueData* dialogue = tables().dialogueDatas.emplace_back(DialogueData::create());
    dialogue->guideKind = DialogueData::Guide::OverFight;
    dialogue->lineTimes = {0.5f};
    dialogue->lineIds = {tables().dialogueConts.count() - 1};
    return tables().dialogueDatas.count() - 1;
}

EnemyAction* BattleFixture::addRow(std::vector<int> ids, int delayFrames)
{
    EnemyAction* row = m_script.emplace_back(EnemyAction::create());
    // Taken after the row is appended, so action ids start at 1, unlike the table indexes used
    // elsewhere.
    row->actionId = m_script.count();
    row->norIdLists = {std::move(ids)};
    row->delayFrames = delayFrames;
    return row;
}

EnemyAction* BattleFixture::addBossRow(int formCount)
{
    EnemyFixture::writeAnimations("enemy/test-boss.am", {{0, 1}, {5, 1}, {7, 1}, {8, 1}, {13, 1}, {15, 1}});
    // This reference stays good through the loop because addLootRow() appends to another table.
    // Adding a second boss group in there could invalidate it.
    Table<BossData>& forms = tables().bossLarGroups.emplace_back();
    for (int i = 0; i < formCount; ++i) {
        BossData* form = forms.emplace_back(BossData::create());
        form->setAnimation("enemy/", "test-boss", "test");
        form->hp = 1000;
        form->appearY = 720;
        form->hasLoot = true;
        // Each form gets a loot row of its own, worth two crystals.
        form->lootTypes = {addLootRow(LootData::Kind::BouncingCrystal, 2)->lootRowId};
    }
    EnemyAction* row = addRow({static_cast<int>(tables().bossLarGroups.size()) - 1});
    row->actionType = EnemyAction::Type::LargeBoss;
    return row;
}

bool BattleFixture::awaitBossFight()
{
    // The boss is null until it has been created, so that is tested first on every frame.
    return stepUntil([] { return boss() && boss()->isDamageable() && !plane().isPauseShoot(); });
}

EnemyBullet* BattleFixture::addBullet(Point at, int hp, int attack)
{
    // A fresh row for each bullet, so changing its speed and hit points leaves earlier bullets as
    // they are.
    BulletData* row = EnemyFixture::addBulletRow();
    row->speed = 0;
    row->hp = hp;
    EnemyBullet* bullet = EnemyBullet::create(row, attack, at.x, at.y, EnemyBullet::kOwnerEnemy, 0);
    battle()->addEnemyBullet(bullet);
    return bullet;
}
