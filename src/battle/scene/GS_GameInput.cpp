/*
 * Routes touches and the back key by the battle's state, with open pop-ups ahead of everything. In
 * the fight the HUD comes before steering, and the steering finger is remembered by its id.
 */
#include "battle/scene/GS_Game.h"

#include "battle/entities/player/XPlane.h"
#include "ui/input/XTouchEvent.h"
#include "ui/popups/PopupUIManager.h"

bool GS_Game::handleEvent(XTouchEvent* event)
{
    if (!PopupUIManager::getInstance()->getUIArray().empty())
        return handlePopUpTouch(event);
    switch (m_state) {
    case kBattleStateFight: return handleFightTouch(event);
    case kBattleStateDialogue: return handleDialogueTouch(event);
    case kBattleStatePause:
    case kBattleStateRevive:
    case kBattleStateBuyBomb:
    case kBattleStateBuyShield:
    case kBattleStateQuitConfirm: return handlePanelTouch(event);
    default: return false;
    }
}

bool GS_Game::handleFightTouch(XTouchEvent* event)
{
    const bool isSteering = m_steerTouchId != kNoTouch && event->getID() == m_steerTouchId;
    // The steering finger skips the HUD, so dragging it across a button does not press the button.
    if (!isSteering && handleHudTouch(event))
        return true;
    // While one finger steers, another can reach the HUD but not the plane.
    if (isSteering || m_steerTouchId == kNoTouch)
        steerPlane(*event);
    return false;
}

void GS_Game::steerPlane(const XTouchEvent& touch)
{
    if (touch.getAction() != kTouchMoved) {
        // Any event but a move stops the plane and frees it for another finger. A finger takes
        // hold only with a move that moveToPos() accepts.
        m_plane->stopMoving();
        m_steerTouchId = kNoTouch;
    } else if (m_plane->moveToPos(touch.getLocation())) {
        m_steerTouchId = touch.getID();
    }
}

bool GS_Game::handleKeyClicked(kKeyCode key)
{
    if (key == kKeyBack && m_state == kBattleStateFight && isPauseButtonVisible())
        gotoPause();
    // The key counts as handled even when it does nothing.
    return true;
}
