#pragma once

#include "services/graphics/XSprite.h"

#include <string>

// A short text on a plate that pops up, waits a second and floats away. Whoever shows it removes it once
// it says that it is closed. No screen uses it.
class FadeOutTip : public XSprite {
public:
    static FadeOutTip* create(const std::string& text) { return engine::make<FadeOutTip>(text); }
    bool init(const std::string& text);

    bool isClosed() const { return m_closed; }

private:
    using XSprite::init;

    bool m_closed = false;
};
