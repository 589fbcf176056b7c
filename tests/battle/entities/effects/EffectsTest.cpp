/*
 * Checks the short-lived things of a battle: blasts, loot that can be picked up, and particle
 * sprites. The fixtures write animation or particle files and build the records that name them; a
 * test then creates the object, runs it frame by frame and looks at its rects, place, visible
 * animations or death. Frame counts build on one another, since framesUntil goes on from where the
 * last run stopped.
 */
#include "battle/entities/effects/Blast.h"
#include "battle/entities/effects/LootItem.h"
#include "battle/entities/effects/ParticleSprite.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/records/effects/BlastData.h"
#include "gamedata/records/effects/LootData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/PlayerFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Kind = LootData::Kind;

class Blasts : public PlayerFixture {
protected:
    // The file written here is boom, so another name, or an id it lacks, gives a record with
    // nothing to play.
    static Blast* blast(int delay, const char* animation = "boom", int animationId = 2)
    {
        writeAnimation("effect/boom", {10, 0, 20, 20}, {});
        BlastData* record = BlastData::create();
        record->setAnimation("effect/", animation, "boom");
        record->animId = animationId;
        record->scale = 2;
        return Blast::create(record, true, 100, 100, delay);
    }
};

class PickUps : public PlayerFixture {
protected:
    static LootData* record(Kind kind, int crystalSize = 0)
    {
        writeAnimation("item/gem", {}, {-10, -10, 20, 20});
        LootData* loot = LootData::create();
        loot->setAnimation("item/", "gem", "gem");
        loot->animId = 3;
        loot->lootKind = kind;
        loot->crystalSize = crystalSize;
        return loot;
    }
};

class ParticleSprites : public PlayerFixture {
protected:
    static int addSplit(const std::string& seconds)
    {
        writeFile("particle/" + seconds + ".plist",
                  "<plist><dict><key>maxParticles</key><real>5</real><key>particleLifespan</key><real>1</"
                  "real><key>duration</key><real>" +
                      seconds + "</real></dict></plist>");
        Table<ParticleSplitData>& splits = GameData::sharedGameData()->particleSplitDatas;
        splits.emplace_back(ParticleSplitData::create())->plistName = seconds + ".plist";
        return splits.count() - 1;
    }
};

} // namespace

TEST_F(Blasts, WaitUnseenAndHarmlessThenPlayOnce)
{
    Blast* boom = blast(3);
    boom->setMirror(true);
    boom->setDivideData(2, 7);
    run(boom, 3);
    EXPECT_TRUE(boom->getAttackRect().isZero());
    EXPECT_THAT(showing(boom, "effect/boom.am"), IsEmpty());
    run(boom);
    // Relative to the blast: (10, 0, 20, 20) at scale 2 is (20, 0, 40, 40), and the mirror turns
    // 20..60 into -60..-20.
    EXPECT_EQ(boom->getAttackRect(), Rect(-60, 0, 40, 40));
    EXPECT_THAT(showing(boom, "effect/boom.am"), ElementsAre(2));
    EXPECT_EQ(framesUntil(boom, [&] { return boom->isDivideDue(); }), 2);
    EXPECT_EQ(framesUntil(boom, [&] { return boom->isDead(); }), kAnimationFrames - 2);
}

TEST_F(Blasts, ForgetEverythingWhenArmedAgain)
{
    Blast* boom = blast(0);
    boom->setMirror(true);
    boom->setAttack(50);
    boom->setAttackPlane(200);
    run(boom, 10);
    BlastData* other = BlastData::create();
    boom->init(other, true, 5, 6, 0);
    run(boom);
    EXPECT_FALSE(boom->isDead());
    EXPECT_FALSE(boom->isDamaging());
    EXPECT_EQ(boom->getAttackPlane(), Blast::kHarmless);
    // The written rect as it is: neither the mirror nor the scale of 2 from the first record may
    // survive init.
    EXPECT_EQ(boom->getAttackRect(), Rect(10, 0, 20, 20));
}

TEST_F(Blasts, WithNothingToPlayDieRatherThanHoldUpTheStage)
{
    for (Blast* boom : {blast(0, "absent"), blast(0, "boom", 99)}) {
        run(boom);
        EXPECT_TRUE(boom->isDead());
        EXPECT_TRUE(boom->getAttackRect().isZero());
    }
}

TEST_F(PickUps, SpeedUpToALimitAndBecomeAttractableAfterHalfASecond)
{
    for (const bool slow : {false, true}) {
        Common::setLowCpu(slow);
        LootItem* item = LootItem::create(record(Kind::Weapon), 240, 100);
        item->setMoveParam(10, 3, 90);
        item->setStandbyTime(2);
        run(item);
        EXPECT_THAT(showing(item, "item/gem.am"), IsEmpty());
        run(item, 1 + 5);
        // The second standby frame passes, then five moves follow: the speed grows by 3 from 10
        // and stops at 18. At the low rate a frame covers twice the distance.
        EXPECT_THAT(placeOf(item), IsAt(240, 100 + (10 + 13 + 16 + 18 + 18) * (slow ? 2 : 1)));
        // The five moving frames count towards the half second, which is 30 frames at the normal
        // rate and 17 at the low one.
        EXPECT_EQ(5 + framesUntil(item, [&] { return item->isAttractable(); }), slow ? 17 : 30);
    }
}

TEST_F(PickUps, BehaveByTheirKind)
{
    const struct {
        Kind kind;
        int crystalSize;
        std::size_t layers;
        int range;
        bool bounces;
        int z;
    } kCases[] = {
        {Kind::Weapon, 0, 2, 120, true, 5},
        {Kind::FallingCrystal, 0, 1, 480, false, 5},
        {Kind::BouncingCrystal, 0, 1, 800, true, 5},
        {Kind::BossLoot, 0, 1, 120, true, 5},
        {Kind::SizedFallingCrystal, 0, 1, 480, false, 1},
        {Kind::SizedBouncingCrystal, 1, 1, 800, true, 3},
        {Kind::Bomb, 0, 2, 120, true, 5},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        LootItem* item = LootItem::create(record(test.kind, test.crystalSize), 240, 15);
        EXPECT_EQ(showing(item, "item/gem.am").size(), test.layers);
        EXPECT_EQ(item->getAttractRange(1), test.range);
        EXPECT_EQ(item->getZOrder(), test.z);
        item->setMoveParam(10, 0, 270);
        run(item, 4);
        // Falling 10 a frame from 15, a bouncing item comes to 5, is stopped at the edge, 0, and
        // climbs to 10 and 20. The others reach -25, where their box of 20 points lies wholly
        // below the view.
        EXPECT_THAT(placeOf(item), IsAt(240, test.bounces ? 20 : -25));
        EXPECT_EQ(item->isInView(0, 0, 480, 800), test.bounces);
    }
}

TEST_F(PickUps, StayBetweenTheSidesAndSteerTowardAPoint)
{
    LootData* loot = record(Kind::Weapon);
    LootItem* item = LootItem::create(loot);
    item->setOffX(20);
    item->init(loot, -50, 100);
    EXPECT_THAT(item->getPosX(), testing::AllOf(testing::Ge(-20), testing::Le(100)));

    item->init(loot, 495, 100);
    item->setMoveParam(10, 0, 0);
    run(item, 2);
    // The right limit is 480 + 20 = 500: the first step is cut there, the second goes back to 490.
    EXPECT_THAT(placeOf(item), IsAt(490, 100));
    item->moveTo(460, 60);
    // A point that is its own place gives no direction, so the heading set before must stay: (-30,
    // -40) / 50 * 10 = (-6, -8), from (490, 100) to (484, 92).
    item->moveTo(item->getPosX(), item->getPosY());
    run(item);
    EXPECT_THAT(placeOf(item), IsAt(484, 92));
}

TEST_F(ParticleSprites, DieWhenTheirLastSystemStops)
{
    ParticleBatch* batch = add(ParticleBatch::create(solid(kRed)));
    ParticleGroupData* group = ParticleGroupData::create();
    // There is no row 99, so it has to be passed over and two systems remain.
    group->splitIds = {addSplit("0.1"), addSplit("0.5"), 99};
    const Ref<ParticleSprite> sprite = ParticleSprite::create(batch, group);
    // 20 steps outlast the system of 0.1 seconds but not that of 0.5; the next 20 outlast both.
    // Particles live for a second, so the sprite's end does not wait for them.
    step(20);
    run(sprite);
    EXPECT_FALSE(sprite->isDead());
    EXPECT_EQ(batch->getChildCount(), 2);
    step(20);
    run(sprite);
    EXPECT_TRUE(sprite->isDead());
    EXPECT_EQ(batch->getChildCount(), 0);
}

TEST_F(ParticleSprites, FindTheirFrameInAFrameList)
{
    writeFile("pack.plist", "<plist><dict><key>frames</key><dict><key>spark.png</key><dict><key>frame</"
                            "key><string>{{2,34},{16, 8}}</string></dict></dict></dict></plist>");
    EXPECT_EQ(ParticleSprite::getTextureRect("pack.plist", "spark.png"), Rect(2, 34, 16, 8));
    EXPECT_TRUE(ParticleSprite::getTextureRect("pack.plist", "smoke.png").isZero());
}
