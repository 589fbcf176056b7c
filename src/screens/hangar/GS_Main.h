#pragma once

#include "gamedata/profile/ItemInstance.h"
#include "screens/hangar/PlaneCarousel.h"
#include "screens/hangar/StrengthenGuide.h"
#include "screens/hangar/StrengthenPanel.h"
#include "ui/GSLayer.h"
#include "ui/popups/IUIConst.h"
#include "ui/popups/PopupUIDelegate.h"

#include <array>
#include <optional>
#include <vector>

class AnimationElement;
class AttributeCard;
class PlaneDemonstration;
class PlaneRating;
class PopupUILayer;
class XButtonGroup;
class XLabel;
namespace engine {
class ParticleSystem;
}

// The hangar, where the player picks a plane, strengthens it and sends it out. It has two views, the carousel
// and the strengthening of the selected plane, and opens the gifts and the offers for the locked planes.
class GS_Main : public GSLayer, public PopupUIDelegate {
public:
    // The name under which it receives UIEvents and payments.
    static constexpr const char* kObserverName = "GS_Main";

    static GS_Main* create() { return engine::make<GS_Main>(); }
    bool init() override;
    ~GS_Main() override;
    // Closes the pop-ups that are still open, since they point back at the hangar.
    void cleanup() override;

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent* event) override;
    void onPopupUIClose() override { clearPopUIPointer(); }

    void showDailyGiftPopUpUI();
    void showLimitTimeGiftPopUI();
    void showLimitCountGiftPopUI();
    void showDiscountGiftPopUpUI();
    // The time-limited pack while it lasts, then the discount pack.
    void showFifthPlaneOffer();
    void showThirdPlanePopUpUI();
    void showServicePopUpUI();
    void showGainPopUpUI(int eventType, const std::vector<ItemInstance>& items, int multiplier = 1);

    // Asks for the payment of one step for the plane that is selected now.
    void strengthenGlib();

    int getSelectedPlane() const;

private:
    enum class View { Carousel, Strengthen };
    // In the order in which they are given touches.
    enum PopUpSlot { kReward, kDailyGift, kLimitTime, kLimitCount, kThirdPlane, kService, kPopUpSlotCount };

    void buildBackdrop();
    void buildCrystalCount();
    void buildPlatform();
    void buildArrows();
    void buildButtons();
    void buildChest();
    XButton* addSharedButton(XButton* button, engine::Point position, int z);
    AnimationElement* addLoop(AnimationElement* animation, int id, engine::Point position, int z);

    void handleSwipe(const XTouchEvent& event);
    void leaveStrengthenViewOnTap(const XTouchEvent& event);
    void changeState(View view);
    void openStrengthenView();
    void goBack();
    void sortie();

    void gotoNextPlane() { turnCarousel(PlaneCarousel::Turn::Next); }
    void gotoPreviousPlane() { turnCarousel(PlaneCarousel::Turn::Previous); }
    void turnCarousel(PlaneCarousel::Turn direction);
    // Whether the selected plane may fly; for a locked one it shows how to get it.
    bool checkOwnPlane();
    // Enables the strengthen tab when it leads somewhere.
    void setStartGameUnlock();

    void strengthenWithCrystals();
    void celebrateStrengthening();
    void refreshStrengthenText();
    void refreshCrystalLabel();
    void refreshStock();
    void eventCallback(engine::Object* event);

    void checkGift();
    bool isChestOffered() const;
    void hideGiftAnim();
    PopupUILayer* open(PopupUILayer* popUp, IUIConst::PopUpUIId id);
    PopupUILayer* firstOpenPopUp() const;
    void clearPopUIPointer();

    View m_view = View::Carousel;
    bool m_viewSwitchDone = true;
    // Set while a touch that began in the swipe band is down.
    std::optional<float> m_swipeStartX;

    engine::Ref<XButtonGroup> m_carouselButtons;
    engine::Ref<XButtonGroup> m_strengthenButtons;
    std::array<engine::Ref<PopupUILayer>, kPopUpSlotCount> m_popUps;
    StrengthenPanel m_panel;
    StrengthenGuide m_guide;

    // Descendants. The three of the chest are null when it was not on offer at the start.
    engine::Node* m_interface = nullptr;
    PlaneDemonstration* m_demonstration = nullptr;
    PlaneCarousel* m_carousel = nullptr;
    PlaneRating* m_rating = nullptr;
    AttributeCard* m_attributeCard = nullptr;
    XLabel* m_crystalLabel = nullptr;
    XButton* m_sortieButton = nullptr;
    XButton* m_backButton = nullptr;
    XButton* m_serviceButton = nullptr;
    XButton* m_strengthenTab = nullptr;
    XButton* m_nextButton = nullptr;
    XButton* m_previousButton = nullptr;
    XButton* m_chestButton = nullptr;
    AnimationElement* m_chest = nullptr;
    engine::ParticleSystem* m_chestSparkle = nullptr;
    std::vector<AnimationElement*> m_animations;
};
