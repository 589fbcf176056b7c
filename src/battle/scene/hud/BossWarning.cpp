/*
 * Plays the boss warning as a chain of timed steps. show() fades the node in and lets two bands
 * run outwards from the middle; when they are out, closeIn() stamps the name plate, starts the
 * lettering and brings in two stripes, and slideStripes() then keeps those moving. The bands and
 * stripes run on actions, while the backdrop and lettering need step() each frame. rushStripes()
 * and fadeOut() are for the caller to end the warning with, and hide() resets it for the next
 * show().
 */
#include "battle/scene/hud/BossWarning.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"

using namespace engine;

namespace {

enum { kBackdropZ, kBandZ, kStripeZ, kLetteringZ, kNamePlateZ };
enum { kLetteringAnimation = 0, kBackdropAnimation = 1 };

// Used as factors: the sign gives the way of travel, the mirroring of a band's tiles and, for a
// stripe, its place above or below the middle.
constexpr float kLeft = -1;
constexpr float kRight = 1;
// In the battle tables' field, which is 960 high.
constexpr float kHeightInField = 600;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.8f;

constexpr Point kNamePlatePlace{0, 150};
constexpr float kLevelX = 52;
constexpr float kNameX = 345;
constexpr int kLevelSize = 20;
constexpr int kNameSize = 26;
constexpr Color kLevelColor{255, 216, 80};
constexpr float kStampSeconds = 0.1f;
constexpr float kStampFromScale = 2;
constexpr float kStampLeastScale = 0.9f;
constexpr std::uint8_t kStampFromOpacity = 153;
constexpr std::uint8_t kStampMidOpacity = 229;

constexpr int kBandTiles = 8;
constexpr float kBandPitch = 80;
constexpr float kBandUnfoldSeconds = 1.2f;
constexpr float kBandPitchSeconds = 0.2f;

constexpr float kStripeY = 72;
constexpr float kStripeFromY = 108;
constexpr float kStripeSeconds = 0.6f;
constexpr float kRushSeconds = 0.2f;
constexpr int kRushCount = 6;

AnimationElement* warningAnimation()
{
    return layout::animation("gameUI/gameUI/warning.am", {"gameUI/gameUI/warning.png"});
}

// One tile's way of a strip that seems endless.
Action* slideAndJumpBack(const Node* strip, float seconds, float distance)
{
    // The place to jump back to is read when the action is made, so the strip must already stand
    // at its starting point. The distance has to be one tile's pitch, or the jump would show.
    return act::sequence({act::moveBy(seconds, {distance, 0}), act::place(strip->getPosition())});
}

} // namespace

bool BossWarning::init()
{
    if (!XSprite::init())
        return false;
    setPosition(Point(Common::viewWidth() / 2, kHeightInField * Common::getHeightScale()));
    buildNamePlate();
    m_backdrop = layout::add(this, warningAnimation(), {}, kBackdropZ);
    m_lettering = layout::add(this, warningAnimation(), {}, kLetteringZ);
    m_bands = {buildBand(kLeft), buildBand(kRight)};
    m_stripes = {buildStripe(kRight), buildStripe(kLeft)};
    setVisible(false);
    return true;
}

void BossWarning::buildNamePlate()
{
    m_namePlate = layout::addSprite(this, "gameUI/gameUI/warning-bossname.png", kNamePlatePlace, kNamePlateZ);
    const float middle = m_namePlate->getHeight() / 2;
    // With a text from the start, their fonts are opened while loading.
    m_levelLabel = XLabel::create("LV.", kLevelSize, kAlignCenter, kStrokeNone, kLevelColor);
    m_nameLabel = XLabel::create("LV.", kNameSize, kAlignRight | kAlignVCenter);
    layout::add(m_namePlate, m_levelLabel, {kLevelX, middle});
    layout::add(m_namePlate, m_nameLabel, {kNameX, middle});
}

// A band waits in the other half of the view, clipped away, and so seems to pour out of the middle.
BossWarning::Runner BossWarning::buildBand(float direction)
{
    XSprite* band = layout::add(this, XSprite::create(), {}, kBandZ);
    const float half = Common::viewWidth() / 2.0f;
    // Each band may draw only in the half it runs into: the left band in the left half, the right
    // band in the right one.
    band->setScissorRect({direction == kLeft ? 0 : half, 0, half, Common::viewHeight()});
    for (int i = 1; i <= kBandTiles; ++i) {
        // For the right band the tiles stand at -80, -160 and so on to -640, left of the middle.
        // The left band has the same places with the sign turned.
        XSprite* tile =
            layout::addSprite(band, "gameUI/gameUI/warning-bg.png", {-direction * kBandPitch * i, 0});
        tile->setAnchorPoint(kAnchorRight);
        tile->setScaleX(direction);
    }
    return {band, direction};
}

BossWarning::Runner BossWarning::buildStripe(float direction)
{
    constexpr const char* kTile = "gameUI/gameUI/warning-t.png";
    XSprite* stripe = layout::add(this, XSprite::create(), {}, kStripeZ);
    m_stripeWidth = layout::sprite(kTile)->getWidth();
    // In a view of 640, tiles 160 wide give 640 / 160 + 2 = 6, centred at -400, -240, -80, 80, 240
    // and 400. The spare tiles are for the slide sideways. A width of 0 gives no tiles and avoids
    // the division.
    const int tiles = m_stripeWidth > 0 ? static_cast<int>(Common::viewWidth() / m_stripeWidth + 2) : 0;
    for (int i = 0; i < tiles; ++i)
        layout::addSprite(stripe, kTile, {(i - (tiles - 1) / 2.0f) * m_stripeWidth, 0});
    return {stripe, direction};
}

void BossWarning::step()
{
    m_backdrop->cycle();
    m_lettering->cycle();
}

void BossWarning::show(int level, const std::string& bossName)
{
    // Starts from a clean state, so a warning that is still running begins again.
    hide();
    m_levelLabel->setStringWithFormat("LV.%d", level);
    m_nameLabel->setStringWithFormat("LV.%d %s", level, bossName.c_str());
    setVisible(true);
    setOpacity(0);
    runAction(act::fadeIn(kFadeInSeconds));
    m_namePlate->setVisible(false);
    m_backdrop->startAnimation(kBackdropAnimation);
    for (const auto& [stripe, direction] : m_stripes)
        stripe->setVisible(false);
    for (const auto& [band, direction] : m_bands) {
        // The unfolding is a relative move, so a band left elsewhere by an earlier warning must go
        // back first. It then travels 8 * 80 = 640 units.
        band->setPosition(Point());
        Action* unfold = act::moveBy(kBandUnfoldSeconds, {direction * kBandTiles * kBandPitch, 0});
        // Both bands take equally long, so only the second one carries the call; with it on both,
        // closeIn() would run twice.
        band->runAction(
            act::sequence({unfold, direction == kRight ? act::call([this] { closeIn(); }) : nullptr}));
    }
}

void BossWarning::showNamePlate()
{
    m_namePlate->setVisible(true);
    m_namePlate->setOpacity(kStampFromOpacity);
    m_namePlate->setScale(kStampFromScale);
    // The plate shrinks from double size to 0.9 and settles at 1, while its opacity rises in the
    // same two steps of 0.1 seconds.
    m_namePlate->runAction(
        act::sequence({act::scaleTo(kStampSeconds, kStampLeastScale), act::scaleTo(kStampSeconds, 1)}));
    m_namePlate->runAction(
        act::sequence({act::fadeTo(kStampSeconds, kStampMidOpacity), act::fadeTo(kStampSeconds, kOpaque)}));
}

void BossWarning::closeIn()
{
    showNamePlate();
    for (const auto& [band, direction] : m_bands) {
        // This runs from the right band's action, when the left one may not have quite finished.
        // Both are therefore stopped and put exactly at their ends, -640 and 640, before they
        // start to loop.
        band->stopAllActions();
        band->setPositionX(direction * kBandTiles * kBandPitch);
        band->runAction(act::forever(slideAndJumpBack(band, kBandPitchSeconds, direction * kBandPitch)));
    }
    m_lettering->setOpacity(0);
    m_lettering->startAnimation(kLetteringAnimation);
    m_lettering->runAction(act::fadeIn(kFadeInSeconds));
    for (const auto& [stripe, direction] : m_stripes) {
        stripe->setVisible(true);
        stripe->setOpacity(0);
        // The stripe that slides right comes from above and the other from below: they close in
        // from 108 to 72 units off the middle as they fade in.
        stripe->setPosition(Point(0, direction * kStripeFromY));
        Action* arrive = act::parallel(
            {act::moveTo(kStripeSeconds, {0, direction * kStripeY}), act::fadeIn(kStripeSeconds)});
        // As with the bands, only the second stripe carries the call to the next step.
        stripe->runAction(
            act::sequence({arrive, direction == kLeft ? act::call([this] { slideStripes(); }) : nullptr}));
    }
}

void BossWarning::slideStripes()
{
    // True from here until hide(): the warning has fully built up.
    m_unfolded = true;
    for (const auto& [stripe, direction] : m_stripes) {
        stripe->stopAllActions();
        stripe->setOpacity(kOpaque);
        // Sets the exact end of the arrival, which the other stripe may not have reached yet,
        // since the loop returns to this place.
        stripe->setPosition(Point(0, direction * kStripeY));
        stripe->runAction(act::forever(slideAndJumpBack(stripe, kStripeSeconds, direction * m_stripeWidth)));
    }
}

// Three times as fast as the usual slide: six tiles at 0.2 seconds take 1.2 seconds, and then the
// stripes stand still. It belongs after slideStripes(); any earlier, it would stop the stripes on
// their way in, and with them the call that sets m_unfolded.
void BossWarning::rushStripes()
{
    for (const auto& [stripe, direction] : m_stripes) {
        stripe->stopAllActions();
        // Only x is reset, as the jump back returns to the height that the stripe has now.
        stripe->setPositionX(0);
        stripe->runAction(
            act::repeat(slideAndJumpBack(stripe, kRushSeconds, direction * m_stripeWidth), kRushCount));
    }
}

void BossWarning::fadeOut()
{
    // Changes the opacity only. The node stays visible and m_unfolded stays set until hide().
    runAction(act::fadeOut(kFadeOutSeconds));
}

void BossWarning::hide()
{
    // Ends running actions before the rest is reset, so that no later step of the chain follows.
    cleanup();
    m_backdrop->stopAnimation();
    m_lettering->stopAnimation();
    m_unfolded = false;
    setVisible(false);
}
