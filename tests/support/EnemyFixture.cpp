#include "support/EnemyFixture.h"

#include "anim/AnimationElement.h"
#include "bake/core/ByteWriter.h"
#include "battle/entities/enemy/EnemyPlane.h"
#include "battle/entities/player/PlaneAnimations.h"
#include "battle/entities/player/XPlane.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"

using namespace engine;

namespace {

void collectPlayers(Node* node, std::vector<AnimationElement*>& players)
{
    if (auto* player = dynamic_cast<AnimationElement*>(node))
        players.push_back(player);
    for (Node* child : node->getChildren())
        collectPlayers(child, players);
}

std::string deflated(const bake::ByteWriter& content)
{
    const auto bytes = content.deflated();
    return {bytes.begin(), bytes.end()};
}

// One unarmed plane, whose animation is "plane/test.am".
bake::ByteWriter planeTable()
{
    constexpr int kNone = -1;
    bake::ByteWriter out;
    out.writeInt(1);
    out.writeText("planes");
    out.writeInt(1);

    out.writeInt(kNone);
    out.writeFloat(0);
    out.writeInt(kNone);
    for (const char* name : {"test", "test", "", ""})
        out.writeText(name);
    out.writeShort(0);
    out.writeShort(0);
    out.writeByte(kNone);
    out.writeInt(kNone);
    out.writeFloat(0);
    out.writeFloat(0);
    out.writeText("");
    out.writeText("");
    return out;
}

} // namespace

void EnemyFixture::SetUp()
{
    GlFixture::SetUp();
    openWindow(480, 854);
    Common::init();
    writeAnimations("bullet/test.am", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    writePicture("bullet/test.png", Image(40, 40, kWhite));
    writePicture("enemy/test.png", Image(40, 40, kWhite));
    writeFile("data/plane_data.xd", deflated(planeTable()));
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
    bake::ByteWriter out;
    const auto writeShorts = [&out](std::initializer_list<float> values) {
        for (const float value : values)
            out.writeShort(static_cast<int>(value));
    };
    for (const int headerWord : {100, 0, 0})
        out.writeInt(headerWord);

    out.writeShort(1);
    out.writeText("sheet");
    out.writeBool(true);
    writeShorts({1, 0, 0, kBodyBox.width, kBodyBox.height});

    writeShorts({1, 1, 0, 0, kBodyBox.x, kBodyBox.y, 0});
    out.writeBool(false);
    out.writeFloat(1);
    out.writeFloat(1);
    out.writeBool(false);
    out.writeFloat(1);
    for (const Rect& box : {kAttackBox, kBodyBox})
        writeShorts({box.x, box.y, box.width, box.height});

    const int count = ticksById.rbegin()->first + 1;
    out.writeShort(count);
    for (int id = 0; id < count; ++id) {
        writeShorts({0, float(ticksById.count(id))});
        if (ticksById.contains(id)) {
            writeShorts({0, float(ticksById.at(id))});
            out.writeBytes(std::string(19, '\0'));
        }
    }
    writeFile(path, deflated(out));
}

BulletData* EnemyFixture::addBulletRow(int shootType, std::vector<float> params)
{
    BulletData* data = BulletData::create();
    data->setAnimation("bullet/", "test", "test");
    data->speed = kBulletSpeed;
    data->shootType = static_cast<BulletData::Pattern>(shootType);
    data->shootParams.assign(params.begin(), params.end());
    data->shootParamFloats = std::move(params);
    GameData::sharedGameData()->bulletDatas.push_back(data);
    return data;
}

EnemyData* EnemyFixture::enemyRow(const std::map<int, int>& ticksById)
{
    Table<EnemyData>& table = GameData::sharedGameData()->enemyDatas;
    EnemyData* data = table.emplace_back(EnemyData::create());
    data->setAnimation("enemy/", "test" + std::to_string(table.size()), "test");
    writeAnimations(data->animFile, ticksById);
    data->hp = 100;
    data->attack = 50;
    return data;
}

void EnemyFixture::addTrackRow(Point travel)
{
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
    std::vector<AnimationElement*> players;
    collectPlayers(node, players);
    return players.at(skip);
}
