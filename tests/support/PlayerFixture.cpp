#include "support/PlayerFixture.h"

#include "anim/AnimationPlayer.h"
#include "bake/core/ByteWriter.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kSide = 20;
constexpr int kAnimationCount = 24;
constexpr int kAnimationWithAttackFrame = 9;

void writeShorts(bake::ByteWriter& out, std::initializer_list<float> values)
{
    for (const float value : values)
        out.writeShort(static_cast<int>(value));
}

} // namespace

void engine::PrintTo(const Point& point, std::ostream* out)
{
    *out << format("(%g, %g)", point.x, point.y);
}

void engine::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << format("(%g, %g, %g, %g)", rect.x, rect.y, rect.width, rect.height);
}

void PlayerFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(GlFixture::SetUp());
    setLogSink([](const std::string&) {});
    openWindow(480, 800);
    Common::init();
    writeAnimation("bullet/shot", {-4, 0, 8, 16}, {-10, 0, 20, 20});
}

void PlayerFixture::addWeaponBullet(WeaponBullet* shot)
{
    m_shots.emplace_back(shot);
    m_root->addChild(shot);
}

void PlayerFixture::writeAnimation(const std::string& pathWithoutExtension, Rect attackBox, Rect bodyBox)
{
    bake::ByteWriter out;
    for (const int word : {100, 0, 0})
        out.writeInt(word);
    out.writeShort(1);
    out.writeText("sheet");
    out.writeBool(true);
    writeShorts(out, {1, 0, 0, kSide, kSide});

    writeShorts(out, {1, 1, 0, 0, -kSide / 2, -kSide, 0});
    out.writeBool(false);
    out.writeFloat(1);
    out.writeFloat(1);
    out.writeBool(false);
    out.writeFloat(1);
    for (const Rect& box : {attackBox, bodyBox})
        writeShorts(out, {box.x, -box.maxY(), box.width, box.height});

    out.writeShort(kAnimationCount);
    for (int id = 0; id < kAnimationCount; ++id) {
        writeShorts(out, {0, 2});
        for (const bool second : {false, true}) {
            writeShorts(out, {0, 1});
            out.writeBytes(std::string(18, '\0'));
            out.writeBool(second && id == kAnimationWithAttackFrame);
        }
    }
    writeDeflated(pathWithoutExtension + ".am", out);
    writePicture(pathWithoutExtension + ".png", Image(kSide, kSide, kWhite));
}

void PlayerFixture::writeDeflated(const std::string& path, const bake::ByteWriter& content)
{
    const auto bytes = content.deflated();
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<int> PlayerFixture::showing(Node* node, const std::string& file)
{
    std::vector<int> ids;
    if (!node->isVisible())
        return ids;
    const auto* player = dynamic_cast<AnimationPlayer*>(node);
    if (player && player->getAnimationFile()->getPath() == file)
        ids.push_back(player->getAnimationId());
    for (Node* child : node->getChildren())
        std::ranges::copy(showing(child, file), std::back_inserter(ids));
    return ids;
}

WeaponBulletData* PlayerFixture::shotRecord(int pattern, std::vector<int> params)
{
    WeaponBulletData* record = WeaponBulletData::create();
    record->setAnimation("bullet/", "shot", "shot");
    record->shootType = static_cast<WeaponBulletData::Pattern>(pattern);
    record->shootParams = std::move(params);
    record->shotsPerBurst = 100;
    record->speed = 10;
    record->attackPercent = 1;
    record->pierceInterval = -1;
    return record;
}
