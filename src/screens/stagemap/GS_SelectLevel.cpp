/*
 * Runs the stage map: a scrolling column of stages joined by arrows, a details window over it and
 * the sortie bar below. init builds the stages in table order, so a stage's place in m_stages is
 * its index everywhere. A touch goes to the map and the buttons, and a pressed button comes back
 * through actionPerformed. Choosing a stage moves the markers, stores the choice in FightBusiness
 * and opens new details. cycle steps the details and all the loops that addLoop has collected.
 */
#include "screens/stagemap/GS_SelectLevel.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/tables/GameData.h"
#include "gamedata/tables/NLevelData.h"
#include "screens/stagemap/GS_LevelDetails.h"
#include "screens/stagemap/StagePath.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/input/XTouchEvent.h"
#include "ui/scroll/XScrollView.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"
#include "ui/widgets/XLine.h"

#include <algorithm>

using namespace engine;

namespace {

// The grid shares its z order with the scroll view and is added first, so it lies behind the map.
// Counting on from there, kBarZ is 8 and kBackZ is 9.
enum ScreenZ { kGridZ = 7, kScrollViewZ = 7, kBarZ, kBackZ, kDetailsZ = 9 };
enum MapZ { kPathZ = 6, kMarkerZ = 8, kStageZ };
// Numbers and stage markers are runs of ids to which a stage's index is added: index 2 shows its
// number with 11 and its marker with 26.
enum MapAnimation {
    kPointer = 0,
    kReticle = 1,
    kFirstNumber = 9,
    kBeacon = 21,
    kPassedStamp = 23,
    kFirstStageMarker = 24,
};

// An index from 0: the choice is free once index 4, the fifth stage, is unlocked.
constexpr int kLastFixedStage = 3;

constexpr int kGridStep = 55;
constexpr Color kGridColor{49, 165, 255, 40};
constexpr float kGridLineWidth = 3;

constexpr float kViewTopMargin = 55;
constexpr Point kMapOrigin{0, 150};
constexpr float kMapLength = 1850;
constexpr double kMaxFlingSpeed = 1000;
// Above the map's origin: where the chosen stage starts out, and how low it can go without free choice.
constexpr float kChosenStageY = 80;
constexpr float kLowestStageY = 30;

constexpr Size kStageArea{100, 200};
constexpr float kIconScale = 0.75f;
constexpr std::uint8_t kDimmed = 92;

constexpr float kDetailsDrop = 390;
constexpr float kDetailsOvershoot = 1.05f;
constexpr float kDetailsGrowSeconds = 0.3f;
constexpr float kDetailsSettleSeconds = 0.5f;
// Touches above the first are the details', touches below the second the sortie bar's.
constexpr float kDetailsTouchY = 480;
constexpr float kBarTouchY = 90;

} // namespace

bool GS_SelectLevel::init()
{
    if (!GSLayer::init())
        return false;
    // Made before the bar and the stages, which both put their buttons into it.
    m_buttons = XButtonGroup::create(this);
    // Keeps a profile value outside the range from being used as an index. The level table must
    // still have a row for each index up to kLastStageIndex.
    m_highestUnlocked = std::clamp(client::user().curActivateMaxStage, 0, kLastStageIndex);
    m_chosen = m_highestUnlocked;

    layout::addPicture(this, "gameUI/baseUI/stage_background.jpg", kAnchorBottom,
                       {Common::viewCenter().x, 0});
    addGrid();
    m_bar = SortieBar::add(this, m_buttons, {kBarZ, kBackZ, kBarZ});
    addScrollView();
    for (const NLevelData* level : GameData::getlevelData())
        addStage({int(level->x), int(level->y)}, level->image);
    // A path joins a stage to the next, so there is one path fewer than there are stages.
    for (int stage = 0; stage + 1 < int(m_stages.size()); ++stage)
        addPath(stage);
    addMarkers();

    // Needs the stages and the markers to exist. Here the old and the new choice are the same
    // stage, whose icon ends up hidden.
    markChosen(m_chosen);
    openDetails();
    scrollToChosenStage();
    return true;
}

void GS_SelectLevel::cleanup()
{
    GSLayer::cleanup();
    // handleEvent uses the group, so the screen must not be given touches after this.
    m_buttons = nullptr;
}

void GS_SelectLevel::addGrid()
{
    const int width = Common::viewWidth();
    const int height = Common::viewHeight();
    // Starts on the edge and includes the far one if the step meets it: a view 800 high gets 15
    // lines, from 0 to 770.
    for (int y = 0; y <= height; y += kGridStep)
        layout::add(this, XLine::create(width, 0, kGridColor, kGridLineWidth), {0, y}, kGridZ);
    for (int x = 0; x <= width; x += kGridStep)
        layout::add(this, XLine::create(0, height, kGridColor, kGridLineWidth), {x, 0}, kGridZ);
}

void GS_SelectLevel::addScrollView()
{
    m_map = XSprite::create();
    m_scrollView =
        XScrollView::create(m_map, {0, 0, Common::viewWidth(), Common::viewHeight() - kViewTopMargin});
    m_scrollView->setDirection(kScrollVertical);
    m_scrollView->setHideOutsideItems(false);
    m_scrollView->setMaxSpeed(kMaxFlingSpeed);
    layout::add(this, m_scrollView, kMapOrigin, kScrollViewZ);
}

void GS_SelectLevel::addStage(Point point, int iconAnimation)
{
    // Read before the stage is added, so that it is the new stage's own index.
    const int index = int(m_stages.size());
    Stage& stage = m_stages.emplace_back(Stage{point});
    stage.button = layout::addButton(
        m_map, m_buttons, XButton::create(0, 0, kStageArea.width, kStageArea.height), point, kStageZ);
    stage.button->setAnchorPoint(kAnchorCenter);
    // A locked stage gets a dim picture and a disabled button. Its icon is left unset, which is
    // why markChosen must be given unlocked stages only.
    if (index > m_highestUnlocked) {
        layout::addSprite(stage.button, "gameUI/baseUI/stage_image_stage.png", {})->setOpacity(kDimmed);
        stage.button->setEnabled(false);
        return;
    }
    stage.icon = layout::add(stage.button, Node::create(), {});
    stage.icon->setScale(kIconScale);
    addLoop(stage.icon, iconAnimation);
    // Put on each unlocked stage while the order is fixed. The highest one is then also the chosen
    // one, and as its icon is hidden the stamp shows on the stages before it.
    if (!isChoiceFree())
        addLoop(stage.icon, kPassedStamp);
    addLoop(stage.icon, kFirstNumber + index);
}

void GS_SelectLevel::addPath(int fromStage)
{
    const StagePath path = StagePath::between(m_stages[fromStage].point, m_stages[fromStage + 1].point);
    for (const Point dot : path.dots) {
        XSprite* arrow = layout::addSprite(m_map, "gameUI/baseUI/stage_arrow.png", dot, kPathZ);
        arrow->setRotation(path.rotation);
        // With index 3 as the highest unlocked, the paths from 0 and 1 are bright, and those from
        // 2 onwards are dim.
        if (fromStage >= m_highestUnlocked - 1)
            arrow->setOpacity(kDimmed);
    }
}

void GS_SelectLevel::addMarkers()
{
    // One parent for all the markers, so that markChosen can move them together.
    m_markers = layout::add(m_map, Node::create(), {}, kMarkerZ);
    for (const int animation : {kBeacon, kReticle, kPointer})
        addLoop(m_markers, animation);
    // Starts with the first stage's marker; markChosen switches it to the chosen stage's.
    m_stageMarker = addLoop(m_markers, kFirstStageMarker);
}

AnimationElement* GS_SelectLevel::addLoop(Node* parent, int animationId)
{
    AnimationElement* animation =
        layout::animation("gameUI/selectLevel/xuanguan.am",
                          {"gameUI/selectLevel/xuanguan.png", "gameUI/selectLevel/bosstouxiang.png",
                           "gameUI/selectLevel/xuanguan_1.png"});
    parent->addChild(animation);
    animation->startAnimation(animationId);
    // Kept because cycle has to step it; starting the animation is not enough to make it move.
    return m_animations.emplace_back(animation);
}

void GS_SelectLevel::scrollToChosenStage()
{
    const float y = m_stages[m_chosen].point.y;
    // Moves the map down by the stage's height: a stage at 600 puts the map at -520, so that the
    // stage appears at 80.
    m_map->setPosition(0, kChosenStageY - y);
    m_scrollView->setContentLength(kMapLength);
    // While the order is fixed, the map may sink until the chosen stage is at 30, which is -570
    // for a stage at 600. With free choice the limit is the whole length of the map.
    m_scrollView->setScrollRange(0, 0, isChoiceFree() ? -kMapLength : kLowestStageY - y, 0);
}

void GS_SelectLevel::cycle(float dt)
{
    if (m_details)
        m_details->cycle(dt);
    for (AnimationElement* animation : m_animations)
        animation->cycle();
}

bool GS_SelectLevel::handleEvent(XTouchEvent* event)
{
    const float y = event->getLocation().y;
    // Applies while the details are open. Once they are closed, the upper part of the screen
    // belongs to the map again.
    if (m_details && y > kDetailsTouchY) {
        // A drag that began below must still end, or the map would stay stretched past its limit.
        if (event->isRelease())
            m_scrollView->handleEvent(event);
        return false;
    }
    // Sees the touch before the buttons do and whatever they make of it, so a drag may begin on a
    // stage.
    m_scrollView->handleEvent(event);
    const bool taken = m_buttons->handleEvent(event);
    // Letting go anywhere between the bar and the details closes them if no button took the touch,
    // and so does the end of a drag.
    if (!taken && event->getAction() == kTouchEnded && y > kBarTouchY)
        closeDetails();
    return taken;
}

void GS_SelectLevel::actionPerformed(XActionEvent* event)
{
    const Object* source = event->getSource();
    if (source == m_bar.sortie) {
        // The battle needs no stage from here, since markChosen has already stored it in
        // FightBusiness.
        Utilities::getInstance()->clearPopPanel();
        Utilities::getInstance()->showLoadingAnim(kStateBattle);
    } else if (source == m_bar.back) {
        SceneManager::getInstance()->replaceGameState(kStateHangar);
    } else if (const auto stage = std::ranges::find(m_stages, source, &Stage::button);
               stage != m_stages.end()) {
        // The distance from the first stage is the index.
        chooseStage(int(stage - m_stages.begin()));
    }
}

bool GS_SelectLevel::isChoiceFree() const
{
    return m_highestUnlocked > kLastFixedStage;
}

void GS_SelectLevel::chooseStage(int index)
{
    // The stage already chosen passes this test, so a tap on it opens its details again after they
    // were closed.
    if (index != m_chosen && !isChoiceFree()) {
        Utilities::getInstance()->showTipDialog("通过第四关后解锁全关卡，目前还不能自主选择！");
        return;
    }
    markChosen(index);
    openDetails();
    // openDetails has just set the pointer. The window grows from nothing to 1.05 and settles at
    // 1, whereas the one that init opens appears at full size.
    m_details->setScale(0);
    m_details->runAction(act::sequence(
        {act::scaleTo(kDetailsGrowSeconds, kDetailsOvershoot), act::scaleTo(kDetailsSettleSeconds, 1)}));
}

void GS_SelectLevel::markChosen(int index)
{
    // Has to come before m_chosen changes, or the old stage would stay without its icon. The
    // markers take the place of the icon on the chosen stage.
    m_stages[m_chosen].icon->setVisible(true);
    m_chosen = index;
    m_stages[index].icon->setVisible(false);
    m_markers->setPosition(m_stages[index].point);
    m_stageMarker->startAnimation(kFirstStageMarker + index);

    FightBusiness& fight = client::fight();
    // Written at every choice, including the one made in init, so a sortie straight after opening
    // finds a stage as well.
    fight.stageIndex = index;
    fight.startMaxStage = m_highestUnlocked;
}

void GS_SelectLevel::openDetails()
{
    // Removes the window of the stage chosen before, so that no two lie on top of each other.
    closeDetails();
    // The details count stages from 1, the map from 0.
    m_details = GS_LevelDetails::create(this, m_chosen + 1);
    const Point corner(Common::viewCenter().x - m_details->getContentSize().width / 2,
                       Common::viewHeight() - kDetailsDrop);
    layout::add(this, m_details, corner, kDetailsZ);
}

void GS_SelectLevel::closeDetails()
{
    // The pointer is cleared as the window goes, because cycle and handleEvent take a pointer that
    // is set to mean an open window.
    removeChild(std::exchange(m_details, nullptr));
}
