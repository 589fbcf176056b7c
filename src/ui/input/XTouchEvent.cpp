/*
 * Translates the engine's touch phase into the action of a new event. A value outside the four
 * phases ends up as cancelled, which counts as a release.
 */
#include "ui/input/XTouchEvent.h"

using namespace engine;

XTouchEvent* XTouchEvent::create(Touch* touch, TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began: return create(touch, kTouchBegan);
    case TouchPhase::Moved: return create(touch, kTouchMoved);
    case TouchPhase::Ended: return create(touch, kTouchEnded);
    case TouchPhase::Cancelled: break;
    }
    return create(touch, kTouchCancelled);
}
