#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The stock actions, each returned pooled. Durations are seconds, angles degrees clockwise.
//   node->runAction(act::sequence({act::delay(1), act::fadeOut(0.3f), act::call([this] { close(); })}));
namespace engine::act {

// Moves add up: two that run at once, or a node that is also moved by hand, do not fight.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, std::uint8_t opacity);
// From 0 to full and from full to 0, whatever the opacity was before.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
Action* delay(float seconds);

Action* place(Point position);
Action* show();
Action* hide();
Action* call(std::function<void()> function);

// Null entries are skipped.
Action* sequence(const std::vector<Action*>& steps);
Action* parallel(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
// Never completes, so it cannot be a part of another action.
Action* forever(Action* action);

// Runs the action on a bent clock: the curve maps the fraction of time to the fraction of the way.
Action* ease(Action* action, std::function<float(float)> curve);
// fraction ^ rate, and fraction ^ (1 / rate).
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeSineIn(Action* action);

} // namespace engine::act
