#pragma once

#include "anim/AnimationDelegate.h"
#include "engine/scene/Node.h"

#include <functional>

// The flash with which a panel opens, and the count of four beats after which the fight goes on. It moves
// only when it is stepped.
class ResumeCountdown : public engine::Node, public AnimationDelegate {
public:
    static ResumeCountdown* create(std::function<void()> onOver)
    {
        return engine::make<ResumeCountdown>(onOver);
    }
    bool init(std::function<void()> onOver);

    void flash();
    void start();
    void cycle();
    void animationDidFinish(AnimationElement* element) override;

private:
    void play(int animationId);

    AnimationElement* m_animation = nullptr;
    std::function<void()> m_onOver;
    bool m_counting = false;
};
