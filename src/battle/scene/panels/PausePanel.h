#pragma once

#include "battle/scene/panels/BattlePanel.h"

// The menu of a paused fight, over a dimmer that fades in and out.
class PausePanel : public BattlePanel {
public:
    struct Handlers {
        Handler resume;
        Handler bombShop;
        Handler shieldShop;
        Handler quit;
    };

    static PausePanel* create(const Handlers& handlers) { return engine::make<PausePanel>(handlers); }
    bool init(const Handlers& handlers);

    void open();
    void close();

private:
    void addFrame();
    void fadeDimmer(std::uint8_t from, std::uint8_t to);

    engine::Node* m_dimmer = nullptr;
    engine::Node* m_menu = nullptr;
};
