#pragma once

#include "engine/scene/Node.h"
#include "ui/input/XActionEvent.h"

#include <functional>
#include <map>

class XButton;
class XButtonGroup;
class XTouchEvent;

// Base of what stands over a stopped fight: a node at the view's origin whose buttons each run a function.
// A panel only shows and reports; the scene decides what follows.
class BattlePanel : public engine::Node, public XActionListener {
public:
    using Handler = std::function<void()>;

    BattlePanel();
    ~BattlePanel() override;

    // While off, touches are refused and a press that was already under way is dropped.
    void setButtonsOn(bool on) { m_buttonsOn = on; }
    bool areButtonsOn() const { return m_buttonsOn; }
    bool handleEvent(XTouchEvent* event);
    void actionPerformed(XActionEvent* event) override;

protected:
    void addButton(engine::Node* parent, XButton* button, engine::Point position, Handler onPress);

private:
    engine::Ref<XButtonGroup> m_buttons;
    std::map<const engine::Object*, Handler> m_handlers;
    bool m_buttonsOn = false;
};
