/*
 * Drives the hangar: it passes touches on, switches between the two views and keeps the display in
 * step with the stock. handleEvent() offers a touch to an open pop-up, the guide, the attribute
 * card and then the current view's gestures and buttons; presses come back through
 * actionPerformed(). Purchases report through notifications, which end in refreshStock() or
 * celebrateStrengthening(). After a change of plane, view or ownership the strengthen tab must be
 * set again with setStartGameUnlock().
 */
#include "screens/hangar/GS_Main.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/ParticleSystem.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PayPoint.h"
#include "platform/PlayerLogUtil.h"
#include "platform/ZtLibSDKUtil.h"
#include "platform/ZtPayEvent.h"
#include "screens/hangar/AttributeCard.h"
#include "screens/hangar/HangarLayout.h"
#include "screens/hangar/PlaneDemonstration.h"
#include "screens/hangar/PlaneRating.h"
#include "screens/hangar/Strengthening.h"
#include "screens/shop/BuySecondPopUpUi.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "services/util/StringUtil.h"
#include "ui/input/XTouchEvent.h"
#include "ui/overlays/Marquee.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/popups/UIEvent.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

constexpr float kSwipeBandBottom = 110;
constexpr float kSwipeBandTopMargin = 90;
// A swipe must cover the view's width divided by this.
constexpr int kSwipeDivisor = 6;

// Where a tap leaves the strengthen view: over the plane, or in the band above the cards. Both grow
// with the view; each height is the view's middle less a margin.
constexpr Point kPlaneTapCorner{160, 160};
constexpr float kPlaneTapWidth = 160;
constexpr float kPlaneTapHeightMargin = 197;
constexpr float kBandBelowMiddle = 55;
constexpr float kBandHeightMargin = 45;

bool isPopUpOpen()
{
    return !PopupUIManager::getInstance()->isEmptyOfArray();
}

} // namespace

bool GS_Main::init()
{
    if (!GSLayer::init())
        return false;
    // Both callbacks capture a bare this, so cleanup() and the destructor remove the observer
    // before the hangar is gone.
    Notifications::instance().addObserver(this, kObserverName,
                                          [this](Object* event) { eventCallback(event); });
    Notifications::instance().addObserver(this, ZtLibSDKUtil::kStockChanged,
                                          [this](Object*) { refreshStock(); });
    m_carouselButtons = XButtonGroup::create(this);
    m_strengthenButtons = XButtonGroup::create(this);

    const int plane = client::userBusiness().getOwnBestPlaneId();
    m_demonstration = layout::add(this, PlaneDemonstration::create(plane), {});
    m_interface = layout::add(this, Node::create(), {});
    buildBackdrop();
    buildCrystalCount();
    buildPlatform();
    m_panel.build(m_interface, m_strengthenButtons);
    m_rating = layout::add(m_interface, PlaneRating::create(), Common::viewCenter(), hangar::kFrameZ);
    m_carousel = layout::add(m_interface, PlaneCarousel::create(plane), {}, hangar::kCarouselZ);
    buildArrows();
    buildButtons();
    if (isChestOffered())
        buildChest();
    m_attributeCard = layout::add(m_interface, AttributeCard::create(), {}, hangar::kAttributeCardZ);

    // From here on the order matters: the refresh reads the carousel, the rating, the panel and
    // the label, and changeState() also needs the strengthen tab, so all of them must be built by
    // now.
    refreshCrystalLabel();
    changeState(View::Carousel);
    checkGift();
    Marquee::getInstance()->show();
    m_guide.showStrengthenGuide(m_interface, m_strengthenTab, strengthening::level(plane));
    return true;
}

GS_Main::~GS_Main()
{
    Notifications::instance().removeObserver(this);
}

void GS_Main::cleanup()
{
    GSLayer::cleanup();
    Notifications::instance().removeObserver(this);
    PopupUIManager::getInstance()->clearAllUI();
    m_carouselButtons = nullptr;
    m_strengthenButtons = nullptr;
}

int GS_Main::getSelectedPlane() const
{
    return m_carousel->getSelectedPlane();
}

void GS_Main::cycle(float dt)
{
    for (AnimationElement* animation : m_animations)
        animation->cycle();
    m_panel.cycle();
    m_guide.cycle();
    m_attributeCard->cycle();
    m_demonstration->cycle(dt);

    if (isPopUpOpen()) {
        // The overlay steps it too: the pop-ups' animations are timed for two steps a frame.
        if (PopupUILayer* popUp = firstOpenPopUp())
            popUp->cycle(0);
    } else if (m_chest && m_chest->isVisible() && !m_chestSparkle->isActive()) {
        // Starts the sparkle again each time it has run out, but not under a pop-up.
        m_chestSparkle->resetSystem();
    }
}

bool GS_Main::handleEvent(XTouchEvent* event)
{
    // An open pop-up keeps touches from everything beneath it. If none of the hangar's own slots
    // holds one, the touch is left unclaimed.
    if (isPopUpOpen()) {
        PopupUILayer* popUp = firstOpenPopUp();
        return popUp && popUp->handleEvent(event);
    }
    // While the guide runs a single button answers: the one-key button once it is visible, and the
    // strengthen tab before that.
    if (m_guide.isRunning()) {
        XButton* oneKey = m_panel.oneKeyButton();
        return (oneKey->isVisible() ? oneKey : m_strengthenTab)->handleEvent(event);
    }
    if (m_attributeCard->handleEvent(event))
        return true;
    if (m_view == View::Carousel)
        handleSwipe(*event);
    else
        leaveStrengthenViewOnTap(*event);
    // Gestures do not use up the touch, so the buttons see it as well. The view is read afresh
    // because the tap may just have changed it.
    return (m_view == View::Carousel ? m_carouselButtons : m_strengthenButtons)->handleEvent(event);
}

// The start is remembered only for a touch that begins in the band, and the swipe counts only if
// it also ends there. In a view 480 wide the threshold is 80: from x = 300 to 210 is 90 to the
// left and turns to the next plane, while a release at 230 does nothing.
void GS_Main::handleSwipe(const XTouchEvent& event)
{
    const Point location = event.getLocation();
    const bool inBand =
        location.y > kSwipeBandBottom && location.y < Common::viewHeight() - kSwipeBandTopMargin;
    if (event.getAction() == kTouchBegan) {
        m_swipeStartX = inBand ? std::optional(location.x) : std::nullopt;
        return;
    }
    if (!event.isRelease())
        return;
    // Cleared on every release, a cancelled one included, so that an old start cannot pair with a
    // later touch.
    const std::optional<float> startX = std::exchange(m_swipeStartX, std::nullopt);
    if (!startX || !inBand || event.getAction() != kTouchEnded)
        return;
    const int threshold = Common::viewWidth() / kSwipeDivisor;
    if (*startX - location.x > threshold)
        gotoNextPlane();
    else if (*startX - location.x < -threshold)
        gotoPreviousPlane();
}

void GS_Main::leaveStrengthenViewOnTap(const XTouchEvent& event)
{
    // The attribute card does not claim a release while it folds or unfolds, so such a release
    // gets this far and would otherwise leave the view behind the card.
    if (event.getAction() != kTouchEnded || m_attributeCard->isVisible())
        return;
    const float middle = Common::viewCenter().y;
    // With the middle at y = 400 the plane's area runs from 160 to 363 and the band from 345 to
    // 700. They overlap in height, which does no harm, as either one is enough.
    const Rect plane(kPlaneTapCorner.x, kPlaneTapCorner.y, kPlaneTapWidth, middle - kPlaneTapHeightMargin);
    const Rect aboveCards(0, middle - kBandBelowMiddle, Common::viewWidth(), middle - kBandHeightMargin);
    if (plane.contains(event.getLocation()) || aboveCards.contains(event.getLocation()))
        changeState(View::Carousel);
}

void GS_Main::actionPerformed(XActionEvent* event)
{
    // A press is reported a frame late, and the same touch may have swiped an offer open meanwhile.
    if (isPopUpOpen())
        return;
    const Object* source = event->getSource();
    if (source == m_sortieButton) {
        sortie();
    } else if (source == m_serviceButton) {
        showServicePopUpUI();
    } else if (source == m_chestButton) {
        // Asked again at the press, since the offer may have ended after the chest was built.
        if (isChestOffered())
            showFifthPlaneOffer();
    } else if (source == m_backButton) {
        goBack();
    } else if (source == m_nextButton) {
        gotoNextPlane();
    } else if (source == m_previousButton) {
        gotoPreviousPlane();
    } else if (source == m_strengthenTab) {
        openStrengthenView();
    } else if (source == m_panel.oneKeyButton()) {
        strengthenWithCrystals();
    } else if (const std::optional<Attribute> attribute = m_panel.attributeOf(source)) {
        logLine("m_optionsBtn%d——————内容%d", *attribute, *attribute);
        m_attributeCard->showStrengthenIntro(*attribute, strengthening::level(getSelectedPlane()));
    }
}

void GS_Main::sortie()
{
    // For a locked plane the check itself shows how to get it, so there is nothing more to do
    // here.
    if (!checkOwnPlane())
        return;
    // Stored before the switch, so that the choice is in place when the stage map takes over.
    client::fight().planeId = getSelectedPlane();
    SceneManager::getInstance()->replaceGameState(kStateStageMap);
}

void GS_Main::goBack()
{
    if (m_view == View::Strengthen)
        changeState(View::Carousel);
    else
        SceneManager::getInstance()->replaceGameState(kStateTitle);
}

void GS_Main::openStrengthenView()
{
    // Ignores the tab until the last switch has settled; otherwise the panel could be told to fade
    // in while it is still fading out.
    if (!m_viewSwitchDone || m_view != View::Carousel)
        return;
    changeState(View::Strengthen);
    m_guide.nextStrengthenGuide(m_panel.oneKeyButton());
}

// Also called by init() with the view already set, to bring the panel, the carousel and the tab
// into line with it. Both directions wait for the panel's fade-out time before m_viewSwitchDone is
// set again.
void GS_Main::changeState(View view)
{
    m_view = view;
    m_viewSwitchDone = false;
    m_carousel->showAlone(view == View::Strengthen);
    if (view == View::Strengthen)
        m_panel.fadeIn();
    else
        m_panel.fadeOut();
    setStartGameUnlock();
    runAction(act::sequence(
        {act::delay(StrengthenPanel::kFadeOutSeconds), act::call([this] { m_viewSwitchDone = true; })}));
}

void GS_Main::setStartGameUnlock()
{
    const bool owned = client::userBusiness().isOwnPlaneByPlaneId(getSelectedPlane());
    m_strengthenTab->setStatus(owned && m_view == View::Carousel ? kButtonNormal : kButtonDisabled);
}

// Does nothing outside the carousel view or when the carousel refuses the turn. Otherwise the
// carousel has turned first, so the calls below already read the new plane. checkOwnPlane() is
// called here for the offer it shows, and its answer is not needed.
void GS_Main::turnCarousel(PlaneCarousel::Turn direction)
{
    if (m_view != View::Carousel || !m_carousel->turn(direction))
        return;
    setStartGameUnlock();
    m_demonstration->checkMovePlane(getSelectedPlane(), direction);
    refreshStrengthenText();
    checkOwnPlane();
}

// There are three outcomes: the step is bought and celebrated; crystals are missing, so the
// confirmation opens and a tip names the shortfall; or neither holds and only the display is
// refreshed.
void GS_Main::strengthenWithCrystals()
{
    if (m_view != View::Strengthen)
        return;
    m_guide.closeStrengthenGuide();
    const int plane = getSelectedPlane();
    if (strengthening::buyStep(plane)) {
        celebrateStrengthening();
    } else if (const int missing = strengthening::missingCrystals(plane); missing > 0) {
        open(BuySecondPopUpUi::createWithAttribute(this, UIEvent::EVENT_TYPE_STRENGTHEN),
             IUIConst::kPopUpStrengthenConfirm);
        Utilities::getInstance()->showTipDialog(
            StringUtil::format("您的水晶不足，还需 %d 水晶才能升级！", missing));
    }
    refreshCrystalLabel();
}

void GS_Main::strengthenGlib()
{
    // The plane is copied into the callback when payment is requested, so turning the carousel
    // meanwhile does not move the step to another plane. The celebration comes separately, through
    // eventCallback().
    ZtLibSDKUtil::getInstance()->pay(kPayStrengthen,
                                     [plane = getSelectedPlane()] { strengthening::strengthenPlane(plane); });
}

// Shared by the crystal and the payment path, which is why it closes the confirmation even though
// a crystal purchase may never have opened it.
void GS_Main::celebrateStrengthening()
{
    refreshStrengthenText();
    m_guide.closeStrengthenGuide();
    client::sound().playEffect(kSoundStrengthen);
    PopupUIManager::getInstance()->closeUIByUIId(IUIConst::kPopUpStrengthenConfirm);
}

void GS_Main::refreshStrengthenText()
{
    m_rating->show(getSelectedPlane());
    m_panel.refresh(getSelectedPlane());
}

void GS_Main::refreshCrystalLabel()
{
    m_crystalLabel->setString(std::to_string(client::user().count(kItemCrystal)));
    refreshStrengthenText();
}

void GS_Main::refreshStock()
{
    // New stock can include the selected plane, which would enable the tab, or end the chest's
    // offer.
    setStartGameUnlock();
    refreshCrystalLabel();
    hideGiftAnim();
}

// One observer name carries two kinds of event, told apart by their class; other types are
// ignored. Only paid steps are logged, as crystal purchases do not pass through here.
void GS_Main::eventCallback(Object* event)
{
    if (const auto* notice = dynamic_cast<UIEvent*>(event)) {
        if (notice->getType() == UIEvent::EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE)
            refreshStock();
    } else if (const auto* payment = dynamic_cast<ZtPayEvent*>(event)) {
        if (payment->getType() == ZtPayEvent::EVENT_TYPE_STRENGTHEN_SUCCESS) {
            celebrateStrengthening();
            PlayerLogUtil::getInstance()->submitPayDatetime(kPayStrengthen);
        }
    }
}
