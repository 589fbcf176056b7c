/*
 * Shows a folding board with four level cards, a title, a value and a text for one attribute.
 * showStrengthenIntro() picks the attribute, fills in the plane's level and unfolds the board;
 * taps then go through handleTap(), which changes the level shown or folds the board again.
 * Visibility marks the whole time on screen, folding included, while m_open marks only the time in
 * which taps count. The owner has to call cycle() to keep the icons and the arrow moving.
 */
#include "screens/hangar/AttributeCard.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/tables/GameData.h"
#include "screens/hangar/HangarLayout.h"
#include "services/Common.h"
#include "services/util/StringUtil.h"
#include "ui/input/XTouchEvent.h"
#include "ui/text/XLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kNames[kAttributeCount] = {"僚机", "主武器", "磁铁", "暴走"};
constexpr int kLevelCount = kMaxPlaneLevel + 1;

constexpr Color kDimColor{0, 0, 0, 128};
constexpr float kFoldedScale = 0.2f;
constexpr float kFoldSeconds = 0.1f;

constexpr float kFirstCardX = -123;
constexpr float kLastCardX = 137;
constexpr float kCardsY = -91;
constexpr float kCardGap = 5;
constexpr float kIconScale = 0.72f;
constexpr float kIconLift = 10;
// A tap this near to the border between two cards picks neither.
constexpr float kDeadZone = 4;

constexpr Point kTitlePosition{0, 141};
constexpr Point kValuePosition{0, 90};
constexpr Point kTextCorner{-163, 56};
constexpr float kTextWidth = 326;
constexpr Color kValueColor{255, 216, 80};
constexpr Color kTextColor{200, 232, 255};

} // namespace

bool AttributeCard::init()
{
    addChild(ColorLayer::create(kDimColor));
    m_board = layout::add(this, Node::create(), Common::viewCenter());
    m_board->setScaleY(kFoldedScale);
    layout::addSprite(m_board, "gameUI/baseUI/qianghua_image_kuang.png", {});
    addLevelCards();
    addTexts();
    m_arrow = layout::animation("gameUI/baseUI/qianghua.am", {"gameUI/baseUI/qianghua_image_jiantou.png"});
    m_board->addChild(m_arrow);
    m_arrow->startAnimation(0);
    setVisible(false);
    return true;
}

void AttributeCard::addLevelCards()
{
    for (int level = 0; level < kLevelCount; ++level) {
        XSprite* card =
            layout::sprite(StringUtil::format("gameUI/baseUI/qianghua_image_ka%d.png", level + 1));
        // The first card has a place of its own, and the others are counted back from the last:
        // level 3 sits at 137, level 2 one card width and a gap of 5 to its left.
        const float x =
            level == 0 ? kFirstCardX : kLastCardX - (kMaxPlaneLevel - level) * (card->getWidth() + kCardGap);
        m_levelCards.push_back(layout::add(m_board, card, {x, kCardsY}));
        m_icons.push_back(
            layout::add(card, hangar::attributeIcon(), card->getCenter() + Point(0, kIconLift)));
        m_icons.back()->setScale(kIconScale);
    }
}

void AttributeCard::addTexts()
{
    m_title = XLabel::create("", {.fontSize = 30, .labelAnchor = kAlignCenter, .strokeMode = kStrokeOutline});
    m_value = XLabel::create("", {.fontSize = 24, .labelAnchor = kAlignCenter, .color = kValueColor});
    m_text = XLabel::create("", {.fontName = "Arial",
                                 .fontSize = 23,
                                 .color = kTextColor,
                                 .maxLineWidth = kTextWidth,
                                 .lineSpace = 5});
    layout::add(m_board, m_title, kTitlePosition);
    layout::add(m_board, m_value, kValuePosition);
    layout::add(m_board, m_text, kTextCorner);
}

void AttributeCard::showStrengthenIntro(Attribute attribute, int planeLevel)
{
    // The node stays visible until it has folded up, so a call during closing is ignored as well.
    if (isVisible())
        return;
    m_attribute = attribute;
    for (AnimationElement* icon : m_icons)
        icon->startAnimation(attribute);
    changeLevelIntro(planeLevel);
    // The arrow points from the plane's level to the next and stays there when another card is
    // tapped. At the highest level there is no next card, and reading planeLevel + 1 would run
    // past the end of the vector.
    m_arrow->setVisible(planeLevel < kMaxPlaneLevel);
    if (planeLevel < kMaxPlaneLevel)
        m_arrow->setPosition(
            (m_levelCards[planeLevel]->getPosition() + m_levelCards[planeLevel + 1]->getPosition()) / 2);

    setVisible(true);
    m_board->runAction(act::sequence({act::scaleTo(kFoldSeconds, 1), act::call([this] { m_open = true; })}));
}

void AttributeCard::closeStrengthenIntro()
{
    m_open = false;
    // Only the height shrinks, down to the scale init() began with, so the next opening unfolds
    // from the same state. Hiding waits for the end of the fold.
    m_board->runAction(act::sequence(
        {act::scaleTo(kFoldSeconds, 1, kFoldedScale), act::call([this] { setVisible(false); })}));
}

void AttributeCard::changeLevelIntro(int level)
{
    m_title->setString(kNames[m_attribute]);
    // Levels count from 0 but are shown from 1, so level 0 reads "+ 1".
    m_value->setStringWithFormat(m_attribute == kAttributeMagnet ? "吸附力 + %d" : "攻击 + %d", level + 1);
    const IntensifyContent* row = GameData::sharedGameData()->intensifyContents.row(m_attribute);
    // An attribute without a row leaves the text empty. The level must lie between 0 and
    // kMaxPlaneLevel, since it is used as an index unchecked.
    m_text->setString(row ? row->levelTexts[level] : std::string());
}

void AttributeCard::cycle()
{
    m_arrow->cycle();
    for (AnimationElement* icon : m_icons)
        icon->cycle();
}

bool AttributeCard::handleEvent(XTouchEvent* event)
{
    if (!isVisible())
        return false;
    // The start of a touch is claimed even while the board folds or unfolds, but a release acts
    // only once it is fully open.
    if (event->getAction() != kTouchEnded || !m_open)
        return event->getAction() == kTouchBegan;
    handleTap(event->getLocation() - m_board->getPosition());
    return true;
}

void AttributeCard::handleTap(Point location)
{
    const Size card = m_levelCards.front()->getContentSize();
    // In the board's coordinates, from the left edge of the first card to the right edge of the
    // last.
    const Rect strip(kFirstCardX - card.width / 2, kCardsY - card.height / 2,
                     kLastCardX - kFirstCardX + card.width, card.height);
    if (!strip.contains(location)) {
        closeStrengthenIntro();
        return;
    }
    const auto levelAt = [&strip](float x) {
        // The strip is cut into four equal parts, whatever the real gaps. With cards 80 wide it
        // starts at -163 and is 340 long: x = 8 gives 2.01, so level 2, but 4 to the left gives
        // 1.96, so level 1, and the tap is ignored. The clamp catches points that the dead zone
        // pushes past either end.
        return std::clamp(int((x - strip.x) / strip.width * kLevelCount), 0, kMaxPlaneLevel);
    };
    if (levelAt(location.x - kDeadZone) == levelAt(location.x + kDeadZone))
        changeLevelIntro(levelAt(location.x));
}
