/*
 * Plays two one-shot notices over the fight: one for what a pick-up gave, one for a stage's title.
 * init() builds both animations and has to come before the other calls, which use them unchecked.
 * The show calls pick an animation and start it without looping; step() then advances both, so
 * nothing moves unless it is called regularly.
 */
#include "battle/scene/hud/FightNotices.h"

#include "services/Common.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

enum { kShieldAnimation = 0, kWeaponAnimation = 1, kSupplyAnimation = 4, kWingmanAnimation = 5 };

constexpr Point kAbovePlane{0, 120};
constexpr Point kBesidePlane{10, 120};

void playOnce(AnimationElement* notice, int animationId)
{
    notice->startAnimation(animationId, false, false);
}

} // namespace

bool FightNotices::init()
{
    m_upgradeAnim = layout::animation("gameUI/effect/upgrade_tip.am",
                                      {"gameUI/effect/upgrade_tip1.png", "gameUI/effect/upgrade_tip2.png"});
    addChild(m_upgradeAnim);
    m_stageTipAnim = layout::animation("gameUI/gameUI/guanqiakaishi.am", {"gameUI/gameUI/guanqiashu.png"});
    layout::add(this, m_stageTipAnim, {Common::viewWidth() / 2, Common::viewHeight() * 4 / 7});
    return true;
}

void FightNotices::step()
{
    m_upgradeAnim->cycle();
    m_stageTipAnim->cycle();
}

void FightNotices::showUpgrade(LootData::Kind kind, Point plane)
{
    using enum LootData::Kind;
    // The position is taken once, so the words stay where the plane was. A kind that no branch
    // below names moves the notice but starts nothing.
    m_upgradeAnim->setPosition(plane + (kind == Weapon || kind == Shield ? kAbovePlane : kBesidePlane));
    if (kind == Weapon)
        playOnce(m_upgradeAnim, kWeaponAnimation);
    else if (kind == Shield)
        playOnce(m_upgradeAnim, kShieldAnimation);
    else if (kind == Wingman)
        playOnce(m_upgradeAnim, kWingmanAnimation);
    else if (kind == BossLoot || kind == Nothing || kind == Bomb)
        playOnce(m_upgradeAnim, kSupplyAnimation);
}

void FightNotices::showStageTip(int stageIndex)
{
    // The stage index is the animation id as it stands, so the animation file needs one entry per
    // index.
    playOnce(m_stageTipAnim, stageIndex);
}
