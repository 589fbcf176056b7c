#pragma once

#include "engine/actions/Action.h"

// Moves an XSprite's progress crop to a value from 0 to 1; it does nothing to other nodes.
// The game does not use it.
class XProgressTo : public engine::Action {
public:
    static XProgressTo* create(float seconds, float progress)
    {
        return engine::pooled<XProgressTo>(seconds, progress);
    }
    XProgressTo(float seconds, float progress) : Action(seconds), m_to(progress) {}

    void update(float fraction) override;

private:
    void start() override;

    float m_from = 0;
    float m_to;
};
