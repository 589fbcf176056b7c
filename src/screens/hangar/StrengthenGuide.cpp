/*
 * Leads the player through strengthening in two steps, from the tab to the one-key button. m_hand
 * doubles as the running flag: showStrengthenGuide sets it, nextStrengthenGuide moves the hand on,
 * and closeStrengthenGuide clears it together with the dimmer.
 */
#include "screens/hangar/StrengthenGuide.h"

#include "app/Utilities.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/profile/UserEntity.h"
#include "screens/hangar/HangarLayout.h"
#include "screens/hangar/Strengthening.h"
#include "ui/overlays/PointingHand.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kDueAtStage = 3;
constexpr float kTabHandScale = 0.8f;
constexpr Point kTabHandOffset{-3, 8};
constexpr float kButtonHandScaleX = 0.9f;

} // namespace

// Call it only while the guide is not running, as it overwrites both node pointers.
void StrengthenGuide::showStrengthenGuide(Node* layer, const XButton* tab, int planeLevel)
{
    const UserEntity& user = client::user();
    if (planeLevel >= kMaxPlaneLevel || user.curActivateMaxStage != kDueAtStage || user.isStrengthenGuide)
        return;
    Utilities* overlay = Utilities::getInstance();
    m_dimmer = layout::add(layer, overlay->createHighlightArea(PointingHand::kDimColor, {}), {},
                           hangar::kGuideDimmerZ);

    // The tab's position is taken as its lower right corner. A tab of 60 by 40 at (480, 100) has
    // its center at (450, 120), which puts the hand at (447, 128).
    const Point tabCenter = tab->getPosition() + Point(-tab->getWidth() / 2, tab->getHeight() / 2);
    m_hand = layout::add(layer, PointingHand::create(), tabCenter + kTabHandOffset, hangar::kAboveGuideZ);
    m_hand->setScale(kTabHandScale);
    m_hand->point();
    overlay->showTipDialog("强化您的战机，可以大幅提升您的战力。");
}

void StrengthenGuide::nextStrengthenGuide(XButton* oneKeyButton)
{
    if (!isRunning())
        return;
    // Lifts the button out from under the dimmer, so that it stands out as the next target.
    oneKeyButton->setZOrder(hangar::kAboveGuideZ);
    // Set again, which puts the hand in front of the button.
    m_hand->setZOrder(hangar::kAboveGuideZ);
    // The uniform scale must come first, because it would overwrite the separate horizontal one.
    m_hand->setScale(1);
    m_hand->setScaleX(kButtonHandScaleX);
    m_hand->setPosition(oneKeyButton->getPosition());
    m_hand->point();
    Utilities::getInstance()->showTipDialog("一键强化战机，提升所有装备等级。");
}

void StrengthenGuide::closeStrengthenGuide()
{
    strengthening::markGuideSeen();
    if (!isRunning())
        return;
    // The pointers are cleared as the nodes go, so cycle and isRunning no longer see them.
    std::exchange(m_dimmer, nullptr)->removeFromParent();
    std::exchange(m_hand, nullptr)->removeFromParent();
}

void StrengthenGuide::cycle()
{
    if (m_hand)
        m_hand->cycle();
}
