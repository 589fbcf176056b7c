#include "ui/input/XTouchEvent.h"

using namespace engine;

XTouchEvent* XTouchEvent::create(Touch* touch, TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::kBegan: return create(touch, kTouchBegan);
    case TouchPhase::kMoved: return create(touch, kTouchMoved);
    case TouchPhase::kEnded: return create(touch, kTouchEnded);
    case TouchPhase::kCancelled: break;
    }
    return create(touch, kTouchCancelled);
}
