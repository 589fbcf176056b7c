/*
 * Keeps the plane's hit points, invincibility and shield, and takes it through being shot down and
 * coming back. A hit enters through hurt(), which grants a spell of invincibility and, when no hit
 * points are left, sends the plane below the view with standby(). Once the autopilot has finished
 * that flight, cycleStandby() chooses between born() and die(). The cycle methods count on being
 * called once per frame, since invincibility and the filling of the bar are measured in calls.
 */
#include "battle/entities/player/XPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/EntityDelegates.h"
#include "battle/entities/KeyedValue.h"
#include "engine/actions/Actions.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/NEngineData.h"
#include "gamedata/profile/UserEntity.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/graphics/TextureManager.h"
#include "services/graphics/XSpriteBatchNode.h"
#include "services/util/XTool.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr double kBornInvincibleSeconds = 5;
// The bar takes this many frames to fill from empty.
constexpr float kHpFillFrames = 100;

constexpr int kShieldOnMark = 5;
constexpr float kShieldFadeInSeconds = 0.1f;
constexpr float kFlickerStepSeconds = 0.01f;
constexpr std::uint8_t kFlickerOpacities[] = {0, 255, 0, 255, 0, 255, 0, 153, 0, 153, 0};
constexpr int kTagFlicker = 1;

constexpr int kLootRows[] = {0, 3};
constexpr int kLootRowsWithExtras[] = {0, 3, 0, 25, 26, 27};

const std::string kSparkImage = "gameUI/effect/ca_effect.png";
constexpr int kSparkCount = 8;
constexpr float kSparkSeconds = 0.4f;
constexpr int kSparkReach = 100;
constexpr int kLeastSparkHundredths = 10;
constexpr int kMostSparkHundredths = 30;

} // namespace

// Sets the maximum as well and shows the full bar at once; setHpCur() leaves the bar to follow
// through cycleHpShow().
void XPlane::setHp(int hp)
{
    keyed::set(hpMaxKey, hp);
    setHpCur(hp);
    m_shownHp = hp;
}

void XPlane::setHpCur(int hp)
{
    keyed::set(hpKey, hp);
}

int XPlane::getHp() const
{
    return keyed::get<int>(hpKey);
}

int XPlane::getHpMax() const
{
    return keyed::get<int>(hpMaxKey);
}

float XPlane::getHpRate() const
{
    const int most = getHpMax();
    // Without a maximum the bar is empty, which avoids dividing by zero.
    return most > 0 ? static_cast<float>(m_shownHp) / most : 0;
}

bool XPlane::addHp(float rate)
{
    const int hp = getHp();
    const int most = getHpMax();
    if (!m_healAllowed || hp >= most)
        return false;
    // The rate is a share of the maximum, not of what is left. With 150 of 200 points, a rate of
    // 0.5 would give 250, is capped at 200, and goes into the statistics as the 50 points really
    // gained.
    setHpCur(std::min(most, static_cast<int>(hp + most * rate)));
    m_statistics.heals.add(getHp() - hp);
    return true;
}

void XPlane::cycleHpShow()
{
    // A bar of less than 100 points would otherwise never rise.
    const int risen = std::max(m_shownHp + 1, static_cast<int>(m_shownHp + getHpMax() / kHpFillFrames));
    // Gains are shown gradually, 5 points a frame for a maximum of 500, while a loss shows at once
    // because the current value caps the bar.
    m_shownHp = std::min(risen, getHp());
}

// Does not ask isHurtable() itself, so the caller has to do that first.
void XPlane::hurt(int damage)
{
    const int hp = getHp() - damage;
    makeInvincible(m_unHurtSeconds);
    // Only starts the flight out of view. The choice between return and death falls later, so hit
    // points restored in the meantime save the plane.
    if (hp <= 0)
        standby();
    setHpCur(hp);
    m_lastDamage = damage;
    m_statistics.hits.add(damage);
}

bool XPlane::isHurtable() const
{
    return isHoldTime() && !isAlpha() && getHp() > 0;
}

float XPlane::getHurtlessChance() const
{
    return keyed::get<float>(hurtlessChanceStr);
}

bool XPlane::isAlpha() const
{
    return keyed::get<bool>(alphaKey);
}

// Leaves the timer untouched. Switching invincibility on here with no frames left in the timer
// lasts only until the next cycleAlpha(); makeInvincible() sets both.
void XPlane::setBAlpha(bool invincible)
{
    keyed::set(alphaKey, invincible);
    if (invincible)
        m_statistics.invincibility.begin(m_statistics.frame);
    else
        m_statistics.invincibility.end(m_statistics.frame);
}

void XPlane::setAlphaTime(int frames)
{
    keyed::set(alphaTimeKey, frames);
}

void XPlane::resetAlphaTime()
{
    setBAlpha(false);
    setAlphaTime(0);
}

void XPlane::makeInvincible(double seconds)
{
    setBAlpha(true);
    // Replaces the time still left instead of adding to it, so a short spell can cut a longer one
    // off.
    setAlphaTime(frames::fromSeconds(seconds));
}

void XPlane::cycleAlpha()
{
    if (!isAlpha())
        return;
    const int framesLeft = keyed::get<int>(alphaTimeKey) - 1;
    setAlphaTime(framesLeft);
    if (framesLeft <= 0)
        setBAlpha(false);
}

void XPlane::born()
{
    m_dead = false;
    m_healAllowed = true;
    m_standingBy = false;
    // The plane starts half a view height below the bottom edge and flies up to a fifth of the
    // height. It holds its fire until cycleMove() reports the arrival.
    initPos({Common::viewWidth() / 2, -Common::viewHeight() / 2});
    flyTo({Common::viewWidth() / 2, Common::viewHeight() / 5});
    setPauseShootByPlane(true);
    makeInvincible(kBornInvincibleSeconds);
    // The item is only looked up here, not used up. Without one, any shield left from before is
    // put away without telling the delegate.
    if (client::user().count(kItemShield) > 0)
        shieldOn(0);
    else
        hideShield();
}

void XPlane::standby()
{
    m_standingBy = true;
    const int belowView = -Common::viewHeight() / 4;
    initPos({m_pos.x, belowView});
    // A sideways flight below the view that serves as a delay: its arrival clears m_autoPilot,
    // which cycleStandby() waits for.
    flyTo({Common::viewWidth() / 2, belowView});
    setPauseShootByPlane(true);
}

void XPlane::cycleStandby()
{
    if (!m_standingBy || m_autoPilot)
        return;
    if (getHp() > 0)
        born();
    else
        die();
    // Both outcomes cost one weapon grade and one wingman grade, with neither going below its
    // lowest. The wingmen come last because the new set copies the firing pause that born() or
    // die() has just set.
    m_weaponGrade = std::max(m_weaponGrade - 1, 0);
    setCurWeapon(m_weaponGrade);
    reduceWingman();
}

void XPlane::die()
{
    m_dead = true;
    // Needed again, because the arrival that led here has lifted the pause set by standby().
    setPauseShootByPlane(true);
}

int XPlane::getDestroyBlastType() const
{
    return m_record->destroyBlastType;
}

std::span<const int> XPlane::getLootType(int withExtras) const
{
    if (withExtras)
        return kLootRowsWithExtras;
    return kLootRows;
}

void XPlane::shieldOn(float)
{
    keyed::set(shieldKey, kShieldOnMark);
    m_statistics.shields.begin(m_statistics.frame);
    m_shield->setVisible(true);
    // A flicker still running would end in shieldOff() and take the renewed shield away.
    m_shield->stopAllActions();
    m_shield->runAction(act::fadeTo(kShieldFadeInSeconds, kOpaque));
}

void XPlane::shieldShow()
{
    // A bullet may touch the shield on every frame of the flicker; it still goes off only once.
    if (m_shield->getActionByTag(kTagFlicker))
        return;
    std::vector<Action*> steps;
    for (std::uint8_t opacity : kFlickerOpacities)
        steps.push_back(act::fadeTo(kFlickerStepSeconds, opacity));
    // The eleven fades of 0.01 seconds last about 0.11 seconds. The node stays visible all that
    // time, so isShieldShown() remains true until this call.
    steps.push_back(act::call([this] { shieldOff(); }));
    m_shield->runAction(act::sequence(steps))->setTag(kTagFlicker);
}

// The ending that the delegate hears about; hideShield() alone is the silent one.
void XPlane::shieldOff()
{
    hideShield();
    if (m_shieldDelegate)
        m_shieldDelegate->shieldClosed();
}

void XPlane::hideShield()
{
    m_statistics.shields.end(m_statistics.frame);
    m_shield->stopAllActions();
    m_shield->setVisible(false);
    m_shield->setOpacity(0);
}

bool XPlane::isShieldShown() const
{
    return m_shield->isVisible();
}

float XPlane::getShieldExtraTime() const
{
    return keyed::get<float>(shieldExtraTimeStr);
}

void XPlane::showCTPEffect(float x, float y)
{
    Texture* texture = TextureManager::getInstance()->cacheTexture(kSparkImage);
    if (!texture)
        return;
    XSpriteBatchNode* sparks = XSpriteBatchNode::createWithTexture(texture, kSparkCount);
    // The point is given in the space of the layer's parent. As the sparks become children of the
    // layer, it has to be taken back through the layer's position, rotation and scale.
    sparks->setPosition(m_planeLayer->toParent().inverse().apply(Point(x, y)));
    m_planeLayer->addChild(sparks);

    for (int i = 0; i < kSparkCount; ++i) {
        const float bright = XTool::getNextRnd(kLeastSparkHundredths, kMostSparkHundredths) / 100.0f;
        const int dx = XTool::getNextRnd(-kSparkReach, kSparkReach);
        const int dy = XTool::getNextRnd(-kSparkReach, kSparkReach);
        // Every spark lasts 0.4 seconds in total, for example 0.25 bright and 0.15 fading, so the
        // first one can remove the whole batch for all of them.
        Action* removal = i == 0 ? act::call([sparks] { sparks->removeFromParent(); }) : nullptr;
        Sprite* spark = Sprite::createWithTexture(texture);
        sparks->addChild(spark);
        spark->runAction(act::moveBy(kSparkSeconds, {dx, dy}));
        spark->runAction(act::sequence({act::delay(bright), act::fadeOut(kSparkSeconds - bright), removal}));
    }
}
