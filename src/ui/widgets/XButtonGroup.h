#pragma once

#include "engine/core/Object.h"

#include <vector>

class XActionListener;
class XButton;
class XTouchEvent;

// The buttons of one screen or panel. A touch goes to the first of them that takes it, and a finished
// press is reported to the listener from the group's own scheduled update, never inside touch handling.
class XButtonGroup : public engine::Object {
public:
    using Buttons = std::vector<engine::Ref<XButton>>;

    // The listener is not owned. The group stops reporting when its owner lets go of it.
    static XButtonGroup* create(XActionListener* listener = nullptr)
    {
        return engine::make<XButtonGroup>(listener);
    }
    bool init(XActionListener* listener);
    ~XButtonGroup() override;

    void addButton(XButton* button);
    void addButtons(const std::vector<XButton*>& buttons);
    void removeButton(XButton* button);
    // The buttons stay in the scene.
    void removeAllButton() { m_buttons.clear(); }
    // The buttons leave the scene too.
    void cleanupAllButton();
    const Buttons& getButtons() const { return m_buttons; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    bool handleEvent(XTouchEvent* event);
    void update(float dt);
    // Does nothing: update() does the work.
    void cycle(float) {}

private:
    XActionListener* m_listener = nullptr;
    Buttons m_buttons;
    bool m_enabled = false;
};
