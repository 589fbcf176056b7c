/*
 * Builds the fixed parts of the hangar for init() and fills the pointers that the rest of GS_Main
 * works with. Positions are offsets from a corner or the middle of the view, so the layout follows
 * its size. Nearly everything hangs on m_interface, which must exist first, as must both button
 * groups. Moving pictures go through addLoop() so that cycle() steps them, and buttons join the
 * group of each view in which they should answer.
 */
#include "screens/hangar/GS_Main.h"

#include "engine/nodes/ParticleSystem.h"
#include "screens/hangar/HangarLayout.h"
#include "screens/hangar/SortieBar.h"
#include "services/Common.h"
#include "services/graphics/TextureManager.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;
using namespace hangar;

namespace {

constexpr int kSkyZ = -1;

// From the top left corner.
constexpr Point kCrystalFrame{100, -62};
constexpr Point kCrystalIcon{40, -62};
constexpr Point kCrystalCount{112, -62};
constexpr int kCrystalFontSize = 22;

// From the middle of the view.
constexpr Point kPlatform{0, -165};
constexpr Point kPlatformLight{0, -125};
constexpr float kPlatformParticleScale = 1.6f;

constexpr float kArrowInset = 112;
constexpr float kArrowLift = 10;
constexpr Size kArrowArea{130, 40};

constexpr Point kServiceMargin{33, 10};
// From the bottom right corner.
constexpr Point kTabCorner{-4.5f, 8.5f};
constexpr Point kTabBackingCorner{3, 4};
constexpr Point kChest{-70, 110};

constexpr Rect kChestArea{-40, -30, 110, 85};
constexpr Point kChestLight{15, 15};
constexpr Rect kSparklePicture{0, 40, 142, 110};

Point topLeft()
{
    // The y axis points up, so the top edge is at the view's height and offsets from it are
    // negative.
    return {0, Common::viewHeight()};
}

Point bottomRight()
{
    return {Common::viewWidth(), 0};
}

} // namespace

void GS_Main::buildBackdrop()
{
    const Point center = Common::viewCenter();
    const Point top(center.x, Common::viewHeight());
    // The sky goes on the scene itself, while the rest of the backdrop belongs to m_interface.
    layout::addSprite(this, "gameUI/baseUI/stage_background.jpg", center, kSkyZ);
    layout::addSprite(m_interface, "gameUI/baseUI/base_image_dikuang.png", center, kBayZ);
    layout::addPicture(m_interface, "gameUI/baseUI/base_image_dingtu.png", kAnchorTop, top, kFrameZ);
    layout::addPicture(m_interface, "gameUI/baseUI/base_image_paomadeng.png", kAnchorTop, top, kFrameZ);
}

void GS_Main::buildCrystalCount()
{
    layout::addSprite(m_interface, "gameUI/baseUI/base_frame_diamond.png", topLeft() + kCrystalFrame,
                      kFrameZ);
    addLoop(layout::animation("gameUI/gameUI/game-xing.am",
                              {"gameUI/gameUI/game_xing.png", "gameUI/gameUI/game_shuijing2.png"}),
            0, topLeft() + kCrystalIcon, kFrameZ);
    // Empty until refreshCrystalLabel() fills in the count at the end of init().
    m_crystalLabel = layout::add(m_interface, XLabel::create("", kCrystalFontSize, kAlignCenter),
                                 topLeft() + kCrystalCount, kFrameZ);
}

void GS_Main::buildPlatform()
{
    const Point center = Common::viewCenter();
    layout::addSprite(m_interface, "gameUI/baseUI/base_image_zhantai.png", center + kPlatform, kPlatformZ);
    addLoop(interfaceAnimation(), kPlatformGlow, center + kPlatformLight, kPlatformZ);
    layout::addParticles(m_interface, "particle/ui-zhantai.plist", center + kPlatform, kPlatformZ)
        ->setScale(kPlatformParticleScale);
}

void GS_Main::buildArrows()
{
    const float width = Common::viewWidth();
    const float y = Common::viewCenter().y + kArrowLift;
    const auto addArrow = [&](float x) {
        return addLoop(layout::animation("gameUI/baseUI/jiantouzuo.am", {"gameUI/baseUI/jiantouyou.png"}), 0,
                       {x, y}, kFrameZ);
    };
    const auto addArea = [&](float x) {
        // The arrows are only pictures; these invisible areas take the touches. An area is placed
        // by its lower left corner, so half its height, 20, is taken off to centre it on the
        // arrow. In a view 480 wide the areas start at x = 0 and 350, around arrows at 112 and
        // 368.
        return layout::addButton(m_interface, m_carouselButtons,
                                 XButton::create(0, 0, kArrowArea.width, kArrowArea.height),
                                 {x, y - kArrowArea.height / 2});
    };
    // One picture serves both sides, mirrored for the left.
    addArrow(kArrowInset)->setScaleX(-1);
    addArrow(width - kArrowInset);
    m_nextButton = addArea(0);
    m_previousButton = addArea(width - kArrowArea.width);
}

void GS_Main::buildButtons()
{
    const SortieBar bar = SortieBar::add(m_interface, m_carouselButtons, {kFrameZ, kButtonZ, kSortieZ});
    m_sortieButton = bar.sortie;
    m_backButton = bar.back;
    // SortieBar puts these two in the carousel's group; adding them here keeps them working in the
    // strengthen view too.
    m_strengthenButtons->addButtons({m_sortieButton, m_backButton});

    m_serviceButton =
        addSharedButton(XButton::createWithHighlight("gameUI/baseUI/base_batton_kefufang.png"), {}, kButtonZ);
    // The two corners add up to the top right one: in a view of 480 by 800 the margin leaves (447,
    // 790). The button's own centre is taken off as well, so it has to be created before it can be
    // placed.
    m_serviceButton->setPosition(topLeft() + bottomRight() - kServiceMargin - m_serviceButton->getCenter());

    layout::addPicture(m_interface, "gameUI/baseUI/base_batton_qianghuazuo.png", kAnchorBottomRight,
                       bottomRight() + kTabBackingCorner, kGuideDimmerZ);
    // In the carousel's group only, so in the strengthen view it gets no touches from the buttons'
    // side.
    m_strengthenTab = layout::addButton(m_interface, m_carouselButtons,
                                        XButton::createTileButton("gameUI/baseUI/base_batton_qianghua.png"),
                                        bottomRight() + kTabCorner, kAboveGuideZ);
    // Makes the position above stand for the tab's lower right corner.
    m_strengthenTab->setAnchorPoint(kAnchorBottomRight);
}

void GS_Main::buildChest()
{
    const Point center = bottomRight() + kChest;
    m_chest = addLoop(
        layout::animation("gameUI/baseUI/baoxiang.am", {"gameUI/baseUI/base_image_baoxiangshanguang.png"}), 0,
        center, kButtonZ);
    // Mirroring the chest mirrors its children too, so the x of 15 in kChestLight counts to the
    // left on the screen.
    m_chest->setScaleX(-1);
    m_chestSparkle = layout::addParticles(m_chest, "particle/ui-baoxiang-1.plist", kChestLight);
    if (Texture* picture =
            TextureManager::getInstance()->cacheTexture("gameUI/baseUI/base_image_baoxiangshanguang.p"))
        m_chestSparkle->setTextureWithRect(picture, kSparklePicture);
    layout::addParticles(m_chest, "particle/ui-baoxiang-guang.plist", kChestLight);
    // The touch area is set off from the chest's centre. In a view 480 wide the centre is (410,
    // 110), and the area spans x from 370 to 480, right up to the edge, and y from 80 to 165.
    m_chestButton = addSharedButton(XButton::create(0, 0, kChestArea.width, kChestArea.height),
                                    center + kChestArea.origin(), kButtonZ);
}

// For buttons that answer in both views: handleEvent() asks only the current view's group, so the
// button has to be in each.
XButton* GS_Main::addSharedButton(XButton* button, Point position, int z)
{
    XButton* added = layout::addButton(m_interface, m_carouselButtons, button, position, z);
    m_strengthenButtons->addButton(added);
    return added;
}

AnimationElement* GS_Main::addLoop(AnimationElement* animation, int id, Point position, int z)
{
    animation->startAnimation(id);
    // Listing the animation here is what gets it stepped by cycle(); m_interface owns its place on
    // the screen.
    return m_animations.emplace_back(layout::add(m_interface, animation, position, z));
}
