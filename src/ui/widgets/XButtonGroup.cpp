/*
 * Passes touches to a list of buttons and turns their finished presses into listener calls. Touch
 * handling only leaves a button in the activated status; the next scheduled update() finds it
 * there, resets it and reports it. init() registers the group with the scheduler, and the
 * destructor must unregister it so that no update reaches a dead group.
 */
#include "ui/widgets/XButtonGroup.h"

#include "engine/core/Scheduler.h"
#include "ui/input/XActionEvent.h"
#include "ui/widgets/XButton.h"

#include <algorithm>

using namespace engine;

bool XButtonGroup::init(XActionListener* listener)
{
    m_listener = listener;
    setEnabled(true);
    return true;
}

XButtonGroup::~XButtonGroup()
{
    setEnabled(false);
}

void XButtonGroup::addButton(XButton* button)
{
    if (button)
        m_buttons.emplace_back(button);
}

void XButtonGroup::addButtons(const std::vector<XButton*>& buttons)
{
    for (XButton* button : buttons)
        addButton(button);
}

void XButtonGroup::removeButton(XButton* button)
{
    const auto found = std::ranges::find(m_buttons, button, &Ref<XButton>::get);
    if (found != m_buttons.end())
        m_buttons.erase(found);
}

void XButtonGroup::cleanupAllButton()
{
    // The list is emptied before the first button is detached, and the exchanged copy keeps the
    // buttons alive through the loop.
    for (XButton* button : std::exchange(m_buttons, {}))
        button->removeFromParent();
}

void XButtonGroup::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        Scheduler::instance().scheduleUnheldUpdate(this);
    else
        Scheduler::instance().unscheduleUpdate(this);
}

bool XButtonGroup::handleEvent(XTouchEvent* event)
{
    return m_enabled &&
           std::ranges::any_of(m_buttons, [event](XButton* button) { return button->handleEvent(event); });
}

void XButtonGroup::update(float)
{
    // The listener may change the list. If it lets go of the group it may be gone, and is told no more.
    const Ref<XButtonGroup> self(this);
    // Counted with self included, so a lower count during the loop means an outside holder has let
    // go.
    const int holders = referenceCount();
    for (size_t i = 0; i < m_buttons.size() && referenceCount() >= holders; ++i) {
        const Ref<XButton> button = m_buttons[i];
        if (button->getStatus() == kButtonActivated && m_listener) {
            // Reset before the call, so that one press is reported once.
            button->setStatus(kButtonNormal);
            m_listener->actionPerformed(XActionEvent::create(button));
        } else {
            button->cycle(0);
        }
    }
}
