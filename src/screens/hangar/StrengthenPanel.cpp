/*
 * Builds and drives the strengthening cards, their touch areas and the one-key button with its
 * price. build must run first, since it fills the lists that the other methods walk. refresh then
 * sets the level displays, the price and m_atTopLevel for a plane, and fadeIn reads that flag to
 * decide whether the one-key button appears. cycle keeps the animations going, and attributeOf
 * maps a pressed button back to its attribute.
 */
#include "screens/hangar/StrengthenPanel.h"

#include "engine/actions/Actions.h"
#include "gamedata/profile/ItemIds.h"
#include "screens/hangar/HangarLayout.h"
#include "screens/hangar/Strengthening.h"
#include "services/Common.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

#include <algorithm>

using namespace engine;

namespace {

// From the middle of the view.
constexpr std::array<Point, kAttributeCount> kCardOffsets{
    {{-140, -92}, {140, -92}, {-160, -192}, {160, -192}}};
constexpr float kCardSize = 80;
constexpr float kOneKeyY = 120;
constexpr float kPriceGap = 10;
constexpr int kPriceFontSize = 21;
constexpr Color kAffordableColor{200, 248, 255};
constexpr Color kLackingColor{255, 200, 110};

} // namespace

void StrengthenPanel::build(Node* layer, XButtonGroup* buttons)
{
    for (int attribute = 0; attribute < kAttributeCount; ++attribute)
        addCard(layer, buttons, Attribute(attribute));
    addOneKeyButton(layer, buttons);

    m_priceLabel = XLabel::create("水晶", kPriceFontSize, kAlignCenter, kStrokeOutline);
    // The label is a child of the button, so it moves and hides with it.
    layout::add(m_oneKeyButton, m_priceLabel, {0, m_oneKeyButton->getHeight() / 2 + kPriceGap});
    // The panel starts out hidden and waits for fadeIn.
    for (Node* item : m_items)
        item->setVisible(false);
}

// The card is an empty sprite that only carries its three animations, so one fade or hide acts on
// the whole card.
void StrengthenPanel::addCard(Node* layer, XButtonGroup* buttons, Attribute attribute)
{
    const Point center = Common::viewCenter() + kCardOffsets[attribute];
    XSprite* card = layout::add(layer, XSprite::create(), center, hangar::kCardZ);
    m_levelDisplays[attribute] = addLoop(card, hangar::interfaceAnimation(), hangar::kFirstLevelDisplay);
    addLoop(card, hangar::interfaceAnimation(), hangar::kCardFrame);
    addLoop(card, hangar::attributeIcon(), attribute);
    m_items.push_back(card);

    // The touch area is placed by its lower left corner. With a card center of (100, 308) the
    // corner is (60, 268).
    const Point corner = center - Point(kCardSize / 2, kCardSize / 2);
    // Stored by attribute, which attributeOf relies on. These buttons are not in m_items, so the
    // panel's fades and hiding leave them alone.
    m_cardButtons[attribute] =
        layout::addButton(layer, buttons, XButton::create(0, 0, kCardSize, kCardSize), corner);
}

void StrengthenPanel::addOneKeyButton(Node* layer, XButtonGroup* buttons)
{
    constexpr const char* kCaption = "gameUI/baseUI/base_word_yijianqianghua.png";
    XButton* plate = XButton::createWithHighlight("gameUI/lotteryNew/choujiang_batton_xinranjixv.png");
    m_oneKeyButton =
        layout::addButton(layer, buttons, plate, {Common::viewCenter().x, kOneKeyY}, hangar::kPanelZ);
    m_oneKeyButton->setFrontImages(kCaption, "gameUI/baseUI/base_word_yijianqianghua1.png", kCaption);
    addLoop(m_oneKeyButton, hangar::interfaceAnimation(), hangar::kButtonGlow);
    m_items.push_back(m_oneKeyButton);
}

// The parent gets the animation as a child, while m_animations keeps a plain pointer so that cycle
// can advance it.
AnimationElement* StrengthenPanel::addLoop(Node* parent, AnimationElement* animation, int id)
{
    parent->addChild(animation);
    animation->startAnimation(id);
    return m_animations.emplace_back(animation);
}

void StrengthenPanel::cycle()
{
    for (AnimationElement* animation : m_animations)
        animation->cycle();
}

void StrengthenPanel::fadeIn()
{
    for (Node* item : m_items) {
        // Cancels a fade-out that is still running, whose closing hide would otherwise make the
        // item vanish again.
        item->stopAllActions();
        item->setOpacity(0);
        // Depends on the last refresh, so refresh must run for the plane before the panel fades
        // in.
        item->setVisible(item != m_oneKeyButton || !m_atTopLevel);
        item->runAction(act::fadeIn(kFadeInSeconds));
    }
}

void StrengthenPanel::fadeOut()
{
    for (Node* item : m_items) {
        item->stopAllActions();
        // Hiding waits for the end of the fade, as it would otherwise cut the fade short.
        item->runAction(act::sequence({act::fadeOut(kFadeOutSeconds), act::hide()}));
    }
}

void StrengthenPanel::refresh(int planeId)
{
    // The displays for successive levels have successive animation ids: level 0 uses 2 and level 3
    // uses 5.
    const int display = hangar::kFirstLevelDisplay + strengthening::level(planeId);
    for (AnimationElement* levelDisplay : m_levelDisplays) {
        // A display that already shows the level is left running, since starting it again would
        // make it jump back to its beginning.
        if (levelDisplay->getAnimationId() != display)
            levelDisplay->startAnimation(display);
    }

    const std::optional<int> price = strengthening::stepPrice(planeId);
    // No price means that there is no further step to buy.
    m_atTopLevel = !price;
    if (m_atTopLevel) {
        // refresh only ever hides the button. For a plane below the top level it is fadeIn that
        // brings it back.
        m_oneKeyButton->setVisible(false);
        m_priceLabel->setString("");
    } else if (const int missing = strengthening::missingCrystals(planeId); missing > 0) {
        // While crystals are lacking, the label gives the shortfall instead of the price: if 180
        // are missing it names 180, in the lacking color.
        m_priceLabel->setStringWithFormat("还需 %d 水晶", missing);
        m_priceLabel->setColor(kLackingColor);
    } else {
        m_priceLabel->setStringWithFormat("%d 水晶", *price);
        m_priceLabel->setColor(kAffordableColor);
    }
}

// Returns nothing for a button that is not one of the cards, such as the one-key button.
std::optional<Attribute> StrengthenPanel::attributeOf(const Object* button) const
{
    const auto found = std::ranges::find(m_cardButtons, button);
    if (found == m_cardButtons.end())
        return std::nullopt;
    // The index in the array is the attribute itself, so the third button gives Attribute(2).
    return Attribute(found - m_cardButtons.begin());
}
