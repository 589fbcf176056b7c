/*
 * Sets up a small battlefield for enemy tests. SetUp writes made-up bullet, enemy and plane
 * resources into the empty resource folder and creates the target plane. Tests then append rows to
 * the shared GameData tables and spawn enemies from them, which hang under the fixture's root
 * node.
 */
#include "support/EnemyFixture.h"

#include "anim/AnimationElement.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/PlaneAnimations.h"
#include "battle/entities/player/XPlane.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "support/NodeSearch.h"

using namespace engine;

namespace {

// One unarmed plane, whose animation is "plane/test.am".
bake::Cells planeRow()
{
    using bake::Byte, bake::Short;
    constexpr int kNone = -1;
    return {kNone,    0.0,         kNone, "test", "test", "", "", Short{0},
            Short{0}, Byte{kNone}, kNone, 0.0,    0.0,    "", ""};
}

} // namespace

void EnemyFixture::SetUp()
{
    // Comes first because it sets the resource root that the writers below need. The window it
    // opens is replaced at once by the larger one.
    GlFixture::SetUp();
    openWindow(480, 854);
    Common::init();
    writeAnimations("bullet/test.am", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    writePicture("bullet/test.png", Image(40, 40, kWhite));
    writePicture("enemy/test.png", Image(40, 40, kWhite));
    writeTable("data/plane_data.xd", {planeRow()});
    writeAnimations("plane/test.am", {{ANIMATION_MOVE_NORMAL, 1}});
    m_plane = XPlane::create(nullptr);
    ASSERT_TRUE(m_plane);
    movePlane({240, 100});
}

void EnemyFixture::movePlane(Point position)
{
    m_plane->initPos(position);
}

void EnemyFixture::writeAnimations(const std::string& path, const std::map<int, int>& ticksById)
{
    bake::AmFile file = oneFrameFile(kBodyBox, kAttackBox, kBodyBox);
    // Ids index the list, so the greatest key sets its size: with only ids 0 and 5 it has six
    // entries, and 1 to 4 stay empty. The map must hold at least one id.
    file.animations.resize(ticksById.rbegin()->first + 1);
    for (const auto& [id, ticks] : ticksById)
        file.animations[id] = {{.duration = ticks}};
    writeFile(path, file.encode());
}

BulletData* EnemyFixture::addBulletRow(int shootType, std::vector<float> params)
{
    BulletData* data = BulletData::create();
    data->setAnimation("bullet/", "test", "test");
    data->speed = kBulletSpeed;
    data->shootType = static_cast<BulletData::Pattern>(shootType);
    // Has to precede the next line, which moves params away.
    data->shootParams.assign(params.begin(), params.end());
    data->shootParamFloats = std::move(params);
    GameData::sharedGameData()->bulletDatas.push_back(data);
    return data;
}

EnemyData* EnemyFixture::enemyRow(const std::map<int, int>& ticksById)
{
    Table<EnemyData>& table = GameData::sharedGameData()->enemyDatas;
    EnemyData* data = table.emplace_back(EnemyData::create());
    // The size already counts the new row, so the first row of an empty table gets "test1". Names
    // of their own let rows differ in animation lengths while they share one picture.
    data->setAnimation("enemy/", "test" + std::to_string(table.size()), "test");
    writeAnimations(data->animFile, ticksById);
    data->hp = 100;
    data->attack = 50;
    return data;
}

void EnemyFixture::addTrackRow(Point travel)
{
    // Four evenly spaced points starting at (11, 22): a travel of (30, 60) gives (11, 22), (21,
    // 42), (31, 62) and (41, 82).
    TrackData* track = GameData::sharedGameData()->trackDatas.emplace_back(TrackData::create());
    for (int index = 0; index < 4; ++index)
        track->points[index] = {11 + travel.x * index / 3, 22 + travel.y * index / 3};
}

EnemyPlane* EnemyFixture::spawn(EnemyData* data, Point position, std::vector<const char*> trackGroups)
{
    // A path that ends in a negative wait parks the enemy, even when it has no track to fly.
    if (trackGroups.empty())
        trackGroups = {"1,0;-1,0,-1"};
    Table<TrackGroup> groups;
    for (const char* text : trackGroups)
        groups.push_back(TrackGroup::create(text));
    EnemyPlane* enemy = add(EnemyPlane::create(data, this, m_nextEnemyId++));
    enemy->initTrack(groups, position.x, position.y);
    return enemy;
}

AnimationElement* EnemyFixture::playerOf(Node* node, int skip)
{
    // Throws when the node has no more than `skip` players.
    return findNodes<AnimationElement>(node).at(skip);
}
