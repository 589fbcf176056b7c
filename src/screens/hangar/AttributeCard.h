#pragma once

#include "engine/scene/Node.h"
#include "screens/hangar/Attribute.h"

#include <vector>

class AnimationElement;
class XLabel;
class XSprite;
class XTouchEvent;

// Explains what one attribute does at each level, over the dimmed hangar. A tap on one of its four level
// cards shows that level, and a tap anywhere else closes it. The node stays at its parent's origin.
class AttributeCard : public engine::Node {
public:
    static AttributeCard* create() { return engine::make<AttributeCard>(); }
    bool init() override;

    // Ignored while the card is shown.
    void showStrengthenIntro(Attribute attribute, int planeLevel);
    void closeStrengthenIntro();
    void cycle();
    // Returns whether the card takes the touch.
    bool handleEvent(XTouchEvent* event);

private:
    void addLevelCards();
    void addTexts();
    void changeLevelIntro(int level);
    void handleTap(engine::Point location);

    Attribute m_attribute = kAttributeWingman;
    // Fully unfolded.
    bool m_open = false;

    // Descendants. The board's origin is its middle.
    engine::Node* m_board = nullptr;
    std::vector<XSprite*> m_levelCards;
    std::vector<AnimationElement*> m_icons;
    AnimationElement* m_arrow = nullptr;
    XLabel* m_title = nullptr;
    XLabel* m_value = nullptr;
    XLabel* m_text = nullptr;
};
