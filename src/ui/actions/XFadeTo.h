#pragma once

#include "engine/actions/Action.h"

#include <cstdint>

// Fades an XSprite, and with it its children, to an opacity. Any other node fades from 0.
// The game does not use it.
class XFadeTo : public engine::Action {
public:
    static XFadeTo* create(float seconds, std::uint8_t opacity)
    {
        return engine::pooled<XFadeTo>(seconds, opacity);
    }
    XFadeTo(float seconds, std::uint8_t opacity) : Action(seconds), m_to(opacity) {}
    XFadeTo* copy() const { return create(duration(), m_to); }

    void update(float fraction) override;

private:
    void start() override;

    std::uint8_t m_from = 0;
    std::uint8_t m_to;
};
