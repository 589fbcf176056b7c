#pragma once

#include "screens/hangar/Attribute.h"

#include <array>
#include <optional>
#include <vector>

class AnimationElement;
class XButton;
class XButtonGroup;
class XLabel;
namespace engine {
class Node;
class Object;
} // namespace engine

// What the hangar's strengthen view adds around the plane: the four attribute cards, the one-key button and
// its price. Its nodes belong to the layer that it is built on, and start out hidden.
class StrengthenPanel {
public:
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kFadeOutSeconds = 0.12f;

    void build(engine::Node* layer, XButtonGroup* buttons);
    void cycle();
    void fadeIn();
    void fadeOut();
    // Shows the plane's level, and the price of its next step or what the player lacks for it.
    void refresh(int planeId);

    XButton* oneKeyButton() const { return m_oneKeyButton; }
    // The attribute whose card the button lies on.
    std::optional<Attribute> attributeOf(const engine::Object* button) const;

private:
    void addCard(engine::Node* layer, XButtonGroup* buttons, Attribute attribute);
    void addOneKeyButton(engine::Node* layer, XButtonGroup* buttons);
    AnimationElement* addLoop(engine::Node* parent, AnimationElement* animation, int id);

    std::vector<engine::Node*> m_items;
    std::vector<AnimationElement*> m_animations;
    std::array<AnimationElement*, kAttributeCount> m_levelDisplays{};
    std::array<XButton*, kAttributeCount> m_cardButtons{};
    XButton* m_oneKeyButton = nullptr;
    XLabel* m_priceLabel = nullptr;
    bool m_atTopLevel = false;
};
