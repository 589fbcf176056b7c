/*
 * Checks how rows of the battle tables become records, and how the shared store loads, groups and
 * looks up whole tables. The Records tests turn a text of hex digits and quoted strings into one
 * record and compare its fields, which pins the column order and the conversion of seconds,
 * percentages and coordinates. The TableStore tests write compressed files, load them through
 * GameData and look at the groups, the data of the chosen stage and the list of unusable files.
 * The last tests ask the shared data for its stages, planes, tuning values and stage markers.
 */
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/enemy/BulletData.h"
#include "gamedata/records/enemy/EnemyData.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/records/player/WeaponBulletData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/EnemyWave.h"
#include "gamedata/records/stage/MapData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/spare/SpareRecords.h"
#include "gamedata/tables/GameData.h"
#include "gamedata/tables/NLevelData.h"
#include "services/io/BinaryReadUtil.h"
#include "support/GameFixture.h"
#include "support/MadeUpFiles.h"
#include "support/ReadRow.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>
#include <random>
#include <set>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

// The recursion stops at zero, so a zero or negative count gives an empty text. The copies are
// joined without a separator, which the row notation accepts: "00000000" three times is three
// 32-bit values.
std::string repeated(std::string_view text, int times)
{
    return times > 0 ? std::string(text) + repeated(text, times - 1) : "";
}

// Makes an empty record and lets it read one row. Hex digits stand for a number as wide as they
// are written, high byte first, and quotes enclose a string. The row must give the columns in the
// order and width the record reads them, or the columns after a mistake shift.
template <class T>
T* read(std::string_view row)
{
    T* record = T::create();
    readRow(*record, row);
    return record;
}

// The view is 854 high, at 60 frames a second.
using Records = SceneFixture;

TEST_F(Records, StageInfo)
{
    const auto* stage = read<StageInfoData>(
        "03 'title' 'sub' 09 'stage-3_data' 0102 00000004 '1,2;3,4' '5,6;50,7,8' 0000000a 0000000b 0000000c"
        "'10,20,30,40' '150;25' 0000000f 00000010 00000011 00000012 00000013 14 ffff 0016 '1,2,3,4;5,6' ff"
        "'intro' 'end.xd' '2,7'");
    EXPECT_EQ(stage->scriptName, "stage-3_data");
    EXPECT_EQ(stage->mapGroupId, 258);
    EXPECT_EQ(stage->endlessLoopIndex, 4);
    // The first number of '150;25' is a percentage: 150 / 100 = 1.5.
    EXPECT_EQ(stage->levelRate, 1.5f);
    EXPECT_EQ(stage->stageIntro, "intro");
    EXPECT_EQ(stage->lootEndFile, "end.xd");
    EXPECT_THAT(stage->bossPreview, ElementsAre(2, 7));
    // Of '5,6;50,7,8' only the group of three numbers is kept, with its first number as a
    // percentage, 50 / 100 = 0.5. The group '5,6' is one number short and is dropped.
    EXPECT_THAT(stage->kept.ratedPairs, ElementsAre(FieldsAre(0.5f, 7, 8)));
}

TEST_F(Records, ScriptStep)
{
    auto* step = read<EnemyAction>(
        "00000005 02 '4,5;6' 3f000000 '3,0,30;4,1,0;9' '2,1.5,0' 00000007 '' '8,9' 00000000 ''");
    EXPECT_EQ(step->actionType, EnemyAction::Type::LargeBoss);
    // The row gives seconds: 3f000000 is 0.5, and 0.5 * 60 = 30 frames.
    EXPECT_EQ(step->delayFrames, 30);
    // A dialogue entry may be short. A missing second number reads as 1 and later ones as 0, so
    // '9' becomes 9, 1, 0, 0, while '3,0,30' keeps its written 0.
    EXPECT_THAT(step->dialogues,
                ElementsAre(FieldsAre(3, 0, 30, 0), FieldsAre(4, 1, 0, 0), FieldsAre(9, 1, 0, 0)));
    // The third number of '2,1.5,0' is 0 but comes out as 1 frame.
    EXPECT_THAT(std::tuple(step->hasMapChange, step->mapState, step->mapSpeed, step->mapFrames),
                FieldsAre(true, 2, 1.5f, 1));
    EXPECT_EQ(step->bossLevel, 7);
    EXPECT_THAT(step->randomWaveLists, ElementsAre(ElementsAre(8, 9)));
    // setEnemyNorIDs replaces norIds with one group of '4,5;6', picked at random. If the pick is
    // fair, 64 draws miss one of the two groups with a chance of 2 in 2^64. The set sorts its
    // lists, so the order of the draws does not matter.
    std::set<std::vector<int>> picks;
    for (int i = 0; i < 64; ++i) {
        step->setEnemyNorIDs();
        picks.insert(step->norIds);
    }
    EXPECT_THAT(picks, ElementsAre(ElementsAre(4, 5), ElementsAre(6)));

    // An empty dialogue column and '-1' both mean no dialogue. The map column is one number short
    // here, '2,1.5', which leaves hasMapChange false, and with no group to draw from, the pick has
    // to leave norIds empty.
    for (const std::string none : {"''", "'-1'"}) {
        step = read<EnemyAction>("00000000 00 '' 00000000" + none + "'2,1.5' 00000000 '' '' 00000000 ''");
        step->setEnemyNorIDs();
        EXPECT_FALSE(step->hasDialogue || step->hasMapChange);
        EXPECT_THAT(step->norIds, IsEmpty());
    }
}

TEST_F(Records, WaveAndTrack)
{
    const auto* wave = read<EnemyWave>("00000002 3f800000 00000003 3e800000 '41,-10' 00000006 '100,200'"
                                       "'1,1;3,0.02,0;4,0.05,1.5 \n# 2,0;5,0.03,-1;6' 40000000");
    // Seconds become frames: 1 * 60 = 60 and 0.25 * 60 = 15. Horizontal values are multiplied by
    // 0.75 and lose their fraction, so 41 gives 30.75 and then 30, and 100 gives 75. The start
    // height is counted from the other edge of the view, 854 - 200 = 654, but the vertical step of
    // -10 is neither scaled nor flipped.
    EXPECT_THAT(std::tuple(wave->waveId, wave->startDelayFrames, wave->enemyDataId, wave->intervalFrames,
                           wave->stepX, wave->stepY, wave->enemyCount, wave->startX, wave->startY,
                           wave->yDrift),
                FieldsAre(2, 60, 3, 15, 30, -10, 6, 75, 654, 2));
    // A '#' separates the groups, and the line break next to it does no harm. The first part of a
    // group is its head, which starts with the repeat count; the parts after it are legs of three
    // numbers. The lone '6' at the end is too short for a leg and is dropped.
    ASSERT_EQ(wave->trackGroups.size(), 2u);
    EXPECT_EQ(wave->trackGroups[0]->form, 1);
    EXPECT_THAT(wave->trackGroups[0]->legs, ElementsAre(FieldsAre(3, 0.02f, 0), FieldsAre(4, 0.05f, 1.5f)));
    EXPECT_EQ(wave->trackGroups[1]->repeat, 2);
    EXPECT_THAT(wave->trackGroups[1]->legs, ElementsAre(FieldsAre(5, 0.03f, -1)));

    // Track points are converted like the start of a wave: 100,100 becomes 100 * 0.75 = 75 and 854
    // - 100 = 754.
    EXPECT_THAT(read<TrackData>("00000000 00 '0,0;100,100;200,100;300,0'")->points,
                ElementsAre(FieldsAre(0, 854), FieldsAre(75, 754), FieldsAre(150, 754), FieldsAre(225, 854)));
}

TEST_F(Records, Enemy)
{
    const auto* enemy = read<EnemyData>(
        "00000001 'scout' 'a,b' '12,boom.ogg' 00000002 0000012c 00000064 3fc00000 01 '1,0,-60' 0000000b "
        "ffffffff"
        "0000000d 01 00 02 3f000000 40000000 40400000 ffff '10,-21;1.5,3,5,0.1,80;0,0;1,2,3,4;7,7' ''"
        "05 05 '0.5,0,0,200' 00000006 ''");
    EXPECT_EQ(enemy->animFile, "enemy/scout.am");
    EXPECT_THAT(enemy->imageFiles, ElementsAre("enemy/a.png", "enemy/b.png"));
    EXPECT_THAT(std::tuple(enemy->soundFrame, enemy->soundFile, enemy->lootId, enemy->hp, enemy->score),
                FieldsAre(12, "boom.ogg", 2, 300, 100));
    // The column '1,0,-60' holds the flags first and the offset last.
    EXPECT_THAT(std::tuple(enemy->showsHpBar(0), enemy->showsHpBar(1), enemy->hpBarOffsetY),
                FieldsAre(true, false, -60));
    // ffffffff and ffff are both read as signed, so collideAttack and shootLoop are -1 although
    // their widths differ.
    EXPECT_THAT(std::tuple(enemy->attack, enemy->collideAttack, enemy->blastAttack, enemy->collideDead,
                           enemy->shootWhileMoving, enemy->shootWhileWaiting, enemy->shootInterval,
                           enemy->effectX, enemy->effectY, enemy->shootLoop, enemy->destroyBlastType,
                           enemy->attackType),
                FieldsAre(11, -1, 13, true, false, true, 0.5f, 2, 3, -1, 5, 6));
    // The column alternates between a position and the gun run that belongs to it. The last
    // position, '7,7', has no run after it, so two guns remain.
    ASSERT_EQ(enemy->attackPointsOf(0).size(), 2u);
    const EnemyAttackPointData& gun = *enemy->attackPointsOf(0)[0];
    // Positions are multiplied by the row's own factor, 3fc00000 = 1.5. 10 becomes 15, and -21
    // becomes -31.5, which ends as -32 and is not cut to -31.
    EXPECT_THAT(std::pair(gun.posX, gun.posY), FieldsAre(15, -32));
    EXPECT_THAT(GunRun(gun), FieldsAre(1.5f, 3, 5, 0.1f, 0.8f));
    // The run '1,2,3,4' lacks its fifth number, a percentage, which then reads as 0. In the first
    // gun the 80 became 0.8.
    EXPECT_EQ(enemy->attackPointsOf(0)[1]->attackRate, 0);
    EXPECT_THAT(enemy->attackPointsOf(1), IsEmpty());
    // The first number of '0.5,0,0,200' is in seconds and is stored as one frame less: 0.5 * 60 -
    // 1 = 29.
    EXPECT_THAT(std::pair(enemy->selfDestructFrames, enemy->blastAttackPlane), FieldsAre(29, 200));
    EXPECT_THAT(enemy->sonEnemyIds, IsEmpty());
}

// Builds a complete boss row behind the given key, so that the grouping test can change the key
// alone. The thirty empty strings fill the remaining columns; if one were left out, a row behind
// this one would be read from the wrong place.
std::string bossRow(std::string_view key)
{
    return std::string(key) +
           "'name' 'boss' 'boss' 44200000 'x' '4,5' 03 3f800000 40000000 3e800000 00002710 00000bb8 40000000"
           "00000064 00000065 '240,700;100,600' '1,2' '3' '0.5' 42b40000 '1,2,0,5;0' '0.5,10,20' 'intro'"
           "'0,40;2,1,3,0.2;4,2,1,0,50' '1,1'" +
           repeated("''", 30);
}

TEST_F(Records, Boss)
{
    const auto* boss = read<BossData>(bossRow("00000001"));
    EXPECT_THAT(std::tuple(boss->appearY, boss->destroyBlastType, boss->hpBarX, boss->hpBarY,
                           boss->bombHurtRate, boss->hp, boss->score, boss->attack, boss->collideAttack,
                           boss->hue, boss->bossIntro),
                FieldsAre(640, 3, 1, 2, 0.25f, 10000, 3000, 100, 101, 90, "intro"));
    EXPECT_THAT(boss->lootTypes, ElementsAre(4, 5));
    EXPECT_THAT(boss->wayPoints, ElementsAre(FieldsAre(240, 700), FieldsAre(100, 600)));
    EXPECT_THAT(std::tuple(boss->wayWaits, boss->moveTimes, boss->attackWaits),
                FieldsAre(ElementsAre(1, 2), ElementsAre(3), ElementsAre(0.5f)));
    // In '1,2,0,5;0' the first number of an action tells whether the boss moves while attacking,
    // the second is the animation and the rest are attack point ids. The second action is a bare
    // '0', so its list of ids stays empty.
    ASSERT_EQ(boss->attackActions.size(), 2u);
    EXPECT_TRUE(boss->attackActions[0]->moveWhileAttacking);
    EXPECT_EQ(boss->attackActions[0]->attackAnim, 2);
    EXPECT_THAT(boss->attackActions[0]->attackPointIds, ElementsAre(0, 5));
    EXPECT_THAT(boss->attackActions[1]->attackPointIds, IsEmpty());
    // The row's factor is 40000000 = 2 here, so a height of 40 becomes 80.
    EXPECT_EQ(boss->attackPoints[0]->posY, 80);
    // A boss point can hold several runs behind one position, where an enemy gun has one. The
    // fifth number is again a percentage, 50 giving 0.5, and 0 when left out.
    EXPECT_THAT(boss->attackPoints[0]->runs,
                ElementsAre(FieldsAre(2, 1, 3, 0.2f, 0), FieldsAre(4, 2, 1, 0, 0.5f)));
    // '1,1' is a position without a run. The point keeps its place in the list but is not valid.
    EXPECT_FALSE(boss->attackPoints[1]->valid);
}

TEST_F(Records, Bullet)
{
    const auto* bullet = read<BulletData>(
        "00000000 'orb' 'a,b' 00000032 0004 02 00 0013 40800000 3f800000 3f000000 3e800000 ffffffff 01 00"
        "'10,5;-10,5' '3,-1.5' 06 ff 02 '1,45,20,1,7' 0002 01 00000009");
    EXPECT_EQ(bullet->keyText, "orb;a,b");
    // accelStart is given as 0.5 seconds and stored as 0.5 * 60 - 1 = 29. The count ffffffff is
    // -1, which hasAccelCount reports as no count.
    EXPECT_THAT(std::tuple(bullet->hp, bullet->animId, bullet->animVariants, bullet->shootType, bullet->speed,
                           bullet->speedStep, bullet->accelStart, bullet->acceleration,
                           bullet->hasAccelCount),
                FieldsAre(50, 4, 1, BulletData::Pattern::SpinningFan, 4, 1, 29, 0.25f, false));
    // The row has two offsets, and a higher index wraps round: 3 % 2 = 1 picks the second one.
    EXPECT_THAT(bullet->offsetOf(3), FieldsAre(-10, 5));
    // The same column is kept both as whole numbers and as floats. The whole number is cut toward
    // zero, so -1.5 gives -1.
    EXPECT_THAT(bullet->shootParams, ElementsAre(3, -1));
    EXPECT_THAT(bullet->shootParamFloats, ElementsAre(3, -1.5f));
    // The byte 02 gives false for destroyBlastSound, so this flag does not mean "anything but
    // zero".
    EXPECT_THAT(std::tuple(bullet->turnSprite, bullet->aimOncePerVolley, bullet->hitBlastType,
                           bullet->destroyBlastType, bullet->destroyBlastSound, bullet->bounceCount,
                           bullet->spawnAtTarget, bullet->followFrames),
                FieldsAre(true, false, 6, -1, false, 2, true, 9));
    EXPECT_THAT(
        std::tuple(bullet->dirHoldFlag, bullet->dirHoldAngle, bullet->dirHoldFrames, bullet->dirHoldAnimId),
        FieldsAre(true, 45, 20, 7));
}

TEST_F(Records, Shot)
{
    const auto* shot = read<WeaponBulletData>(
        "00000000 'beam' 'a,b,1.5' 0001 03 02 00000004 0003 0000000a 00000007 000c 41400000 ffffffff 3f000000"
        "00000008 01 '4,50,25,1' 0000001e 01 '6,200' '' '1,20' 43160000 09 '60,3' 'root.am' 'root.png'");
    // The number behind the image names in 'a,b,1.5' is not a file; it goes to laserFrameScale.
    EXPECT_THAT(shot->imageFiles, ElementsAre("bullet/a.png", "bullet/b.png"));
    EXPECT_THAT(std::tuple(shot->laserFrameScale, shot->shotInterval, shot->shotsPerBurst, shot->burstPause,
                           shot->startDelay, shot->speed, shot->hasAccelStart, shot->accelCount),
                FieldsAre(1.5f, 4, 3, 10, 7, 12, false, 8));
    // The middle numbers of '4,50,25,1' are percentages: 50 gives 0.5 and 25 gives 0.25.
    EXPECT_THAT(std::tuple(shot->pierceInterval, shot->slowFactor, shot->damageDrop, shot->oncePerTarget),
                FieldsAre(4, 0.5f, 0.25f, true));
    // trailBlastType is a signed byte, so the 200 of '6,200' wraps to 200 - 256 = -56.
    // selfDestructFrames is written in frames here, 1e = 30, and is not converted as it is for an
    // enemy.
    EXPECT_THAT(std::tuple(shot->selfDestructFrames, shot->isBomb, shot->trailInterval, shot->trailBlastType,
                           shot->attackPercent, shot->hitBlastType, shot->laserHurtDelay,
                           shot->laserHurtValue),
                FieldsAre(30, true, 6, -56, 1.5f, 9, 60, 3));
    // An empty offset column still gives one offset at 0,0, so the list is not empty.
    EXPECT_THAT(shot->offsets, ElementsAre(FieldsAre(0, 0)));
    EXPECT_EQ(shot->endEffectFile, "bullet/root.am");
    EXPECT_THAT(read<WeaponBulletIndex>("00000002 03 '5,6,9'")->weaponBulletIds, ElementsAre(5, 6, 9));
}

TEST_F(Records, World)
{
    const MapData* map = MapData::create(read<MapData>(
        "00000001 00000002 01 41200000 02 00000003 c0000000 40000000 3f000000 41a00000 41f00000"));
    // The 2 seconds of 40000000 give 2 * 60 - 1 = 119. The next column, 0.5 seconds, is taken off
    // that: 119 - 30 = 89, which is also where the counter starts.
    EXPECT_THAT(MapRule(*map), FieldsAre(1, 2, 1, 10, MapRule::Kind::Group, 3, -2, 119, 89, 20, 30));
    EXPECT_EQ(map->counter, 89);

    const auto* images = read<MapGroupData>("00000000 'a.jpg,b.png' '1,5,0' '2,-1' '3' '0,2' '0,90'");
    // There are two images, so the 5 in '1,5,0' points at none and is dropped. The single vertical
    // scale '3' is filled up with 1.
    EXPECT_THAT(std::tuple(images->sequence, images->scaleXs, images->scaleYs, images->hues),
                FieldsAre(ElementsAre(1, 0), ElementsAre(2, -1), ElementsAre(3, 1), ElementsAre(0, 90)));

    const auto* blast = read<BlastData>("00000000 'boom' 'fire' 02 3fc00000");
    EXPECT_THAT(std::tuple(blast->animFile, blast->animId, blast->scale),
                FieldsAre("effect/boom.am", 2, 1.5f));
    const auto* part = read<BlastGroupData>("0000000f 01 03 0104 3dcccccd '5,-6' 00000002");
    // 3dcccccd is 0.1 seconds, stored as 0.1 * 60 - 1 = 5 frames.
    EXPECT_THAT(std::tuple(part->groupId, part->blendMode, part->partId, part->partDelay, part->partOffsetX,
                           part->partOffsetY, part->partCount),
                FieldsAre(15, 3, 260, 5, 5, -6, 2));

    const auto* drop = read<LootEndData>("00000000 00000001 00000004 0000001e c2c80000 41a00000 41000000");
    EXPECT_THAT(std::tuple(drop->showerGroup, drop->lootId, drop->dropFrame, drop->dropX, drop->dropY,
                           drop->dropSpeed),
                FieldsAre(1, 4, 30, -100, 20, 8));
    const auto* loot = read<LootData>("00000003 '8,99,0' 00000005");
    EXPECT_THAT(std::pair(loot->lootCount, loot->animName), FieldsAre(5, ""));

    EXPECT_EQ(read<ParticleSplitData>("00000000 'p.png' 'p.plist' 'glow' 'spark.plist'")->plistName,
              "spark.plist");
    EXPECT_THAT(read<ParticleGroupData>("00000000 00 00000000 '1,2'")->splitIds, ElementsAre(1, 2));

    const auto* dialogue = read<DialogueData>("00000000 00 '' 03 '1.5,2' '7,8' 01");
    EXPECT_THAT(
        std::tuple(dialogue->guideKind, dialogue->lineTimes, dialogue->lineIds, dialogue->dialogueType),
        FieldsAre(DialogueData::Guide::Steering, ElementsAre(1.5f, 2), ElementsAre(7, 8), 1));
    const auto* line = read<DialogueCont>("00000000 01 02 'who' 'what' 000000c8");
    EXPECT_THAT(std::tuple(line->side, line->speakerId, line->speakerName, line->lineText, line->voiceId),
                FieldsAre(DialogueCont::Side::Right, 2, "who", "what", 200));

    const auto* strength = read<IntensifyData>(
        "00000000 '1,2,3,4' '5,6' '' '1,1,1,9' 00000001 00000002 00000003 42c80000 42480000");
    // A short list is filled up to four entries with its last value, so '5,6' becomes 5, 6, 6, 6.
    EXPECT_THAT(strength->crystalRates, ElementsAre(5, 6, 6, 6));
    // The two bar scales, 42c80000 = 100 and 42480000 = 50, are kept as written and not divided by
    // 100.
    EXPECT_THAT(std::tuple(strength->magnetRates[3], strength->prices, strength->powerBarScale,
                           strength->bonusBarScale),
                FieldsAre(9, ElementsAre(1, 2, 3), 100, 50));
    EXPECT_EQ(read<IntensifyContent>("00000000 'a' 'b' 'c' 'd'")->levelTexts[3], "d");
}

TEST_F(Records, Dormant)
{
    const auto* info = read<BossInfoData>("01 02 00000003 40800000 05 00000006 40e00000 02");
    EXPECT_THAT(std::tuple(info->int3, info->float7, info->flag8), FieldsAre(3, 7, false));
    EXPECT_EQ(read<ModeInfoData>("01 'endless' 00000003")->int3, 3);
    const auto* wave = read<LootWave>("00000005 3f000000 00000004 3f800000 '40,1' '100,200' '1.5,2,270'");
    // Converted like an enemy wave: 0.5 * 60 = 30 frames, 40 * 0.75 = 30 and 854 - 200 = 654.
    EXPECT_THAT(std::tuple(wave->startDelayFrames, wave->lootId, wave->stepX, wave->startY, wave->heading),
                FieldsAre(30, 4, 30, 654, 270));
    const auto* hole = read<WormHoleInfo>("00000001 0002 00 02 42480000 06");
    EXPECT_THAT(std::tuple(hole->flag3, hole->flag4, hole->rate), FieldsAre(true, false, 0.5f));
    EXPECT_EQ(read<PeriodData>("00000001 01 43160000 00")->rate, 1.5f);
    // The lone '5' is half a pair and is dropped.
    EXPECT_THAT(read<UniverseData>("00000001 '1,2' '3,4;5'")->points, ElementsAre(ElementsAre(3, 4)));
    EXPECT_EQ(read<UniverseStage>("00000001 'a' 00000000 00000004 'b' 00000006 'c' 00000008 00000009")->int9,
              9);
    EXPECT_EQ(read<WingmanData>("00000001 02 'a' 'b,c' '1,2;3,4' '5' 00000007 00000008")->int8, 8);
}

// The store, on a resource folder that holds only what the test writes.
class TableStore : public SceneFixture {
protected:
    // The store is set up before the resource root moves, so whatever init reads still comes from
    // the earlier root. From then on only files under the new folder are found.
    void SetUp() override
    {
        SceneFixture::SetUp();
        HeronData::sharedData();
        store = GameData::sharedGameData();
        store->init();
        engine::Files::setResourceRoot(engine::Files::writableFolder() + "resources");
    }

    // A table file starts with a 32-bit number and a name, here 1 and 'table'. The caller supplies
    // the row count along with the rows, so a test can also write a count that does not fit them.
    static void write(const std::string& path, const std::string& countAndRows)
    {
        writeDeflated(path, spell("00000001 'table'" + countAndRows));
    }

    // Reduces the groups to their sizes, so that a gap in the keys shows up as 0.
    template <class T>
    static std::vector<size_t> sizes(const GroupedTable<T>& groups)
    {
        std::vector<size_t> result;
        for (const Table<T>& group : groups)
            result.push_back(group.size());
        return result;
    }

    static std::string waveRow(const std::string& key)
    {
        return key + "00000000 00000000 00000000 '' 00000001 '' '' 00000000";
    }
    static std::string stepRow() { return "00000000 00 '1' 00000000 '-1' '' 00000000 '' '' 00000000 ''"; }

    GameData* store = nullptr;
};

TEST_F(TableStore, GroupsRowsByKeyOrByRun)
{
    // The keys are 0, 0, 1, 3, 3. For boss rows the key is the index of the group, so the unused
    // key 2 leaves an empty group and group 3 keeps its place. Looking past the last group or
    // below zero gives null.
    write("data/t.xd", "00000005" + bossRow("00000000") + bossRow("00000000") + bossRow("00000001") +
                           bossRow("00000003") + bossRow("00000003"));
    store->loadData("t.xd", TableType::BossMid);
    EXPECT_THAT(sizes(store->bossMidGroups), ElementsAre(2, 1, 0, 2));
    EXPECT_EQ(store->getBossDatas(4), nullptr);
    EXPECT_EQ(store->getBossDatas(-1), nullptr);

    // The keys come as 2, -1 and 1. Only the row with key 1 is kept, behind an empty group 0.
    write("data/t.xd", "00000003" + waveRow("00000002") + waveRow("ffffffff") + waveRow("00000001"));
    store->loadData("t.xd", TableType::Wave);
    EXPECT_THAT(sizes(store->enemyWaveGroups), ElementsAre(0, 1));

    // Loot waves are grouped by run: a row whose key differs from the row before opens a new
    // group. The keys 5, 5, 6, 5 therefore make three groups, and the last 5 does not join the
    // first two. The arguments 1 and 2 lead to the folder endless/2.
    const std::string rest = "00000000 00000000 00000000 '' '' ''";
    write("stage/endless/2/loot-wave_data.xd",
          "00000004 00000005" + rest + "00000005" + rest + "00000006" + rest + "00000005" + rest);
    store->createLootWaveData(1, 2);
    EXPECT_THAT(sizes(store->lootWaveGroups), ElementsAre(2, 1, 1));

    // The getter gives null until createWormHoleData has loaded a file. A row of that file is a
    // key followed by an ordinary script step.
    EXPECT_EQ(store->getWormHoleData(), nullptr);
    write("stage/normal/0/stage-wormhole_data.xd", "00000002 00000007" + stepRow() + "00000007" + stepRow());
    store->createWormHoleData(0, 0);
    EXPECT_EQ(store->getWormHoleData()->size(), 2u);
}

TEST_F(TableStore, LoadsTheShowerAndScriptOfTheChosenStage)
{
    // A nearly empty stage row in the column order of StageInfoData. The script is named 's', and
    // only the shower file differs between the stages.
    const auto stage = [](const std::string& shower) {
        return "00 '' '' 00 's' 0000 00000000 '' ''" + repeated("00000000", 3) + "'' ''" +
               repeated("00000000", 5) + "00 0000 0000 '' 00 ''" + shower + "''";
    };
    write("stage/normal/0/stage-info_data.xd", "00000002" + stage("'a.xd'") + stage("'b.xd'"));
    write("stage/normal/0/b.xd", "00000001" + repeated("00000000", 7));
    write("stage/normal/0/s.xd", "00000002" + stepRow() + stepRow());
    write("data/weapon-bullet_index.xd", "00000003 00000002 00 '1' 00000002 03 '2' 00000002 03 '3'");

    // Index 1 selects the second stage, whose shower is b.xd; a.xd is not written at all. Loading
    // twice must replace the earlier rows, so the counts stay at 2 and 1 instead of doubling.
    HeronData::sharedData()->fightBusiness()->stageIndex = 1;
    store->loadStageData(0, 0);
    store->loadStageData(0, 0);
    EXPECT_EQ(store->stageInfos.size(), 2u);
    EXPECT_EQ(store->lootEndDatas.size(), 1u);
    EXPECT_EQ(store->createStageData("s.xd").size(), 2u);
    EXPECT_THAT(store->createStageData("none.xd"), IsEmpty());
    // The second and third rows share the keys 2 and 3, and the earlier one, with '2', is
    // returned. A pair of keys without a row gives null.
    EXPECT_THAT(store->getWeaponBulletIndex(2, 3)->weaponBulletIds, ElementsAre(2));
    EXPECT_EQ(store->getWeaponBulletIndex(2, 1), nullptr);

    // There are two stages, so index 2 is past the end. The load must then clear the shower left
    // by the previous stage.
    HeronData::sharedData()->fightBusiness()->stageIndex = 2;
    store->loadStageData(0, 0);
    EXPECT_THAT(store->lootEndDatas, IsEmpty());

    signed char* digests = nullptr;
    // The call allocates the buffer, returns its length and leaves the caller to free it. A record
    // is a length byte of 16 and the 16 bytes of an MD5, so two records take 34 bytes and the
    // second starts at 17.
    EXPECT_EQ(store->getStageFilesMd5(digests, 0, 0, 0), 2 * 17);
    EXPECT_EQ(digests[17], 16);
    delete[] digests;
}

TEST_F(TableStore, RefusesWhatAFileCannotHold)
{
    const std::string row = waveRow("00000000");
    // In order: a count far beyond the data, a negative count, one row more than there is, a row
    // cut off after its first two numbers (17 characters are 8 bytes), and a key that would call
    // for about two billion groups.
    for (const std::string& damaged : {"7fffffff" + row, "ffffffff" + row, "00000002" + row,
                                       "00000001" + row.substr(0, 17), "00000001" + waveRow("7ffffff0")}) {
        // An intact file goes first, for two reasons: the failed load has to clear groups that are
        // really there, and the good load has to take the file off the unusable list that the
        // round before put it on.
        write("data/t.xd", "00000001" + row);
        store->loadData("t.xd", TableType::Wave);
        ASSERT_THAT(store->unusableFiles(), IsEmpty());

        write("data/t.xd", damaged);
        store->loadData("t.xd", TableType::Wave);
        EXPECT_THAT(store->enemyWaveGroups, IsEmpty()) << damaged;
        EXPECT_THAT(store->unusableFiles(), ElementsAre("data/t.xd")) << damaged;
    }

    bake::writeFile(engine::Files::fullPath("data/plain.xd"), "not compressed");
    store->loadData("plain.xd", TableType::Enemy);
    store->loadData("missing.xd", TableType::Enemy);
    // Files that are not compressed and files that do not exist are listed alike, in the order
    // they failed and with their folder.
    EXPECT_THAT(store->unusableFiles(), ElementsAre("data/t.xd", "data/plain.xd", "data/missing.xd"));
}

// Short texts of numbers and separators among wild bytes, so that the parsers are reached too.
TEST_F(TableStore, SurvivesGarbage)
{
    constexpr std::string_view kLetters = "0019,,;;#-.e ";
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = spell("00000001 '' 00000008");
        for (int piece = 0; piece < 400; ++piece) {
            const int length = random() % 12;
            // These two bytes form a string length, high byte first. Three times in four the high
            // byte is zero and the length fits the letters that follow; otherwise it is random and
            // usually claims far more than there is.
            bytes += {random() % 4 ? '\0' : char(random()), char(length)};
            for (int i = 0; i < length; ++i)
                bytes += kLetters[random() % kLetters.size()];
        }
        writeDeflated("data/t.xd", bytes);
        const int objectsBefore = engine::Object::liveCount();
        for (int type = 0; type <= 32; ++type)
            store->loadData("t.xd", TableType(type));
        // Ties the number of new objects to the size of the file, so a wild count or key cannot
        // make the loader create objects without limit.
        EXPECT_LT(engine::Object::liveCount() - objectsBefore, int(bytes.size()));
        // Releases the pooled objects of this round before the next one counts its own.
        engine::Object::drainPool();
    }
}

class ShippedTables : public SceneFixture {};

// The baker fills a gap with another row, which would hide a stage or a plane that was left out.
TEST_F(ShippedTables, EveryStageAndPlaneIsItsOwn)
{
    std::set<std::string> planes;
    // The planes have no count of their own here; the walk ends at the first index that gives
    // null. The set drops repeated names, so a copied row lowers the total.
    for (int index = 0; const NEngineData* plane = HeronData::sharedData()->getPlaneData(index); ++index)
        planes.insert(plane->animName);
    std::set<std::string> scripts;
    for (const StageInfoData* stage : GameData::sharedGameData()->getStageInfo(GameData::kModeNormal, 0))
        scripts.insert(stage->scriptName);
    EXPECT_EQ(planes.size(), 5u);
    EXPECT_EQ(scripts.size(), 12u);
}

TEST(GameData, TuningValuesKeepTheirQuirks)
{
    GameData* store = GameData::sharedGameData();
    EXPECT_THAT(std::tuple(store->getHpMax(), store->getMainAttack(), store->getUnHurtTime(),
                           store->getStageScoreRate()),
                FieldsAre(100, 10, 1.6f, 1));
    // The store is shared, so the defaults are checked above before these setters change them.
    store->setEfUnHurtTime(3);
    EXPECT_EQ(store->getUnHurtTime(), 3);
    store->setEnemyNorHpRates(0, 1.5f);
    EXPECT_THAT(std::pair(store->getEnemyNorHpRates(0), store->getEnemyNorHpRates(1)), FieldsAre(1.5f, 0));
    store->setDashNum(70000);
    // The number is kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(store->getDashNum(), 4464);
}

TEST(GameData, StageMarkersAreMadeAnew)
{
    // Spoils the last marker of one table. The next call must build a new table with the original
    // 1980, so a change made by one caller does not reach another.
    GameData::getlevelData()[11]->y = 0;
    const Table<NLevelData> markers = GameData::getlevelData();
    ASSERT_EQ(markers.size(), 12u);
    EXPECT_EQ(markers[11]->y, 1980);
}

} // namespace
