/*
 * Maps each button to its function; touches pass through the group, which reports presses back to
 * actionPerformed().
 */
#include "battle/scene/panels/BattlePanel.h"

#include "ui/Layout.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

BattlePanel::BattlePanel() : m_buttons(XButtonGroup::create(this)) {}

BattlePanel::~BattlePanel() = default;

void BattlePanel::addButton(Node* parent, XButton* button, Point position, Handler onPress)
{
    m_handlers[layout::addButton(parent, m_buttons, button, position)] = std::move(onPress);
}

bool BattlePanel::handleEvent(XTouchEvent* event)
{
    return m_buttonsOn && m_buttons->handleEvent(event);
}

void BattlePanel::actionPerformed(XActionEvent* event)
{
    // The switch is tested again because it may have changed since the touch. at() throws for an
    // unregistered source.
    if (m_buttonsOn && isRunning())
        m_handlers.at(event->getSource())();
}
