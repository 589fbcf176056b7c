/*
 * Prepares a stage for tests of the player's weapons: SetUp opens the window and writes the
 * "bullet/shot" animation, which the records from shotRecord name. Shots handed to addWeaponBullet
 * join the root node, and showing reports which animations are visible.
 */
#include "support/PlayerFixture.h"

#include "anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "services/Common.h"
#include "support/NodeSearch.h"

using namespace engine;

namespace {

constexpr int kSide = 20;
constexpr int kAnimationCount = 24;
constexpr int kAnimationWithAttackFrame = 9;

} // namespace

// Lies in the namespace of Point, where googletest finds it by argument-dependent lookup when it
// prints a failed comparison.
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
    // The base opens its own window and sets the resource root, so it must run before the window
    // is replaced and the animation written.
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
    // Centred on x and standing on the origin: x runs from -10 to 10, y from 0 to 20.
    bake::AmFile file = oneFrameFile({-kSide / 2, 0, kSide, kSide}, attackBox, bodyBox);
    file.animations.assign(kAnimationCount, {{.duration = 1}, {.duration = 1}});
    // Of the two one-tick entries in animation 9, only the last is an event.
    file.animations[kAnimationWithAttackFrame].back().isEvent = true;
    writeFile(pathWithoutExtension + ".am", file.encode());
    writePicture(pathWithoutExtension + ".png", Image(kSide, kSide, kWhite));
}

std::vector<int> PlayerFixture::showing(Node* node, const std::string& file)
{
    std::vector<int> ids;
    for (const AnimationPlayer* player : findNodes<AnimationPlayer>(node, Among::Visible)) {
        if (player->getAnimationFile()->getPath() == file)
            ids.push_back(player->getAnimationId());
    }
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
