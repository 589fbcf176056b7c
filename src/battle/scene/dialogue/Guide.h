#pragma once

#include "engine/scene/Node.h"

class AnimationElement;
class XButton;
class XSprite;

// Teaches one control while the fight stands still: it shades the view, and a hand shows what to do.
class Guide : public engine::Node {
public:
    // The hand points at the button, which is not owned.
    static Guide* createForButton(XButton* button) { return engine::make<Guide>(button); }
    // The hand drags a plane about.
    static Guide* createForSteering() { return engine::make<Guide>(nullptr); }
    bool init(XButton* button);

    void show();
    void step();
    void leave();
    // A button's guide at once; the steering guide once it has been watched for a moment.
    bool takesTouches() const { return m_takesTouches; }
    // Null for the steering guide.
    XButton* getButton() const { return m_button; }

private:
    using Node::init;
    void openGuideBtn() { m_takesTouches = true; }

    XButton* m_button = nullptr;
    bool m_takesTouches = false;

    // Children.
    XSprite* m_shade = nullptr;
    AnimationElement* m_hand = nullptr;
};
