#pragma once

#include "anim/AnimationDelegate.h"
#include "ui/widgets/XButton.h"

#include <map>

enum kButtonAnimIndex : int {
    kButtonAnimNone = -1,
    kButtonAnimNormal = 0,
    kButtonAnimPressed = 1,
    kButtonAnimDisabled = 2,
    kButtonAnimPress = 3,
    kButtonAnimRelease = 4,
};

// A button whose look is an animation: a loop for each status, and transitions into and out of the press.
// Any of them may be left out. It has no touch rectangle until it is given one. The game does not use it.
class XAnimationButton : public XButton, public AnimationDelegate {
public:
    using AnimationIds = std::map<kButtonAnimIndex, int>;

    // The button owns the element and becomes its delegate.
    static XAnimationButton* create(AnimationElement* element, const AnimationIds& ids)
    {
        return engine::make<XAnimationButton>(element, ids);
    }
    bool init(AnimationElement* element, const AnimationIds& ids);
    ~XAnimationButton() override;

    void setStatus(kButtonStatus status) override;
    void cycle(float dt) override;
    void draw(const engine::Transform& toWorld) override;
    void setOpacity(std::uint8_t opacity) override;
    void animationDidFinish(AnimationElement* element) override;

protected:
    void updateDisplay() override;

private:
    using XButton::init;
    // False when the button has no such animation.
    bool play(kButtonAnimIndex index);

    engine::Ref<AnimationElement> m_element;
    AnimationIds m_ids;
    kButtonStatus m_previousStatus = kButtonNormal;
    kButtonAnimIndex m_playing = kButtonAnimNone;
};
