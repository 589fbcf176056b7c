/*
 * Builds actions out of other actions. Sequences, parallels and repeats all become one Timeline,
 * which gives its entries a start time and passes them their share of its own fraction. Easing and
 * endless running wrap a single inner action instead: Eased bends the fraction on its way in,
 * while Forever takes over step() and restarts the inner action whenever it completes. Inner
 * actions are begun on the target of the whole and ended with it, so they need no runner of their
 * own.
 */
#include "engine/actions/Actions.h"

#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine::act {

namespace {

// An action made of others, each with its own start time. Any of them may stop the whole from within.
class Timeline : public Action {
public:
    // The flags belong to the entry and not to the action, because repeat() lists one action
    // several times and it has to begin anew for each entry.
    struct Entry {
        Ref<Action> action;
        float startTime;
        bool begun = false;
        bool complete = false;
    };

    Timeline(float seconds, std::vector<Entry> entries) : Action(seconds), m_entries(std::move(entries)) {}

    void update(float fraction) override
    {
        const float now = fraction * duration();
        for (Entry& entry : m_entries) {
            // An entry that stops the whole clears target(), and the rest must then not run.
            // Leaving at the first entry that is not due works because timeline() lists them in
            // order of start time. The last update skips the time test, so rounding cannot leave
            // an entry out.
            if (!target() || (fraction < 1 && now + kTimeTolerance < entry.startTime))
                return;
            if (!entry.complete)
                advance(entry, now - entry.startTime, fraction >= 1);
        }
    }

private:
    void advance(Entry& entry, float elapsed, bool lastUpdate)
    {
        Action& action = *entry.action;
        if (!std::exchange(entry.begun, true))
            action.begin(target());
        // An instant action is complete on its first update, so the division below never sees a
        // zero duration. Elapsed time can be slightly negative, since the tolerance lets an entry
        // start early; hence the max.
        entry.complete = lastUpdate || elapsed + kTimeTolerance >= action.duration();
        action.update(entry.complete ? 1 : std::max(elapsed, 0.0f) / action.duration());
        if (entry.complete)
            action.end();
    }

    void start() override
    {
        for (Entry& entry : m_entries)
            entry.begun = entry.complete = false;
    }

    void stop() override
    {
        // Entries that have not begun or have already ended have no target, and end() passes over
        // them.
        for (const Entry& entry : m_entries)
            entry.action->end();
    }

    std::vector<Entry> m_entries;
};

// An action that runs one other in a way of its own.
class Wrapper : public Action {
public:
    explicit Wrapper(Action* inner) : Action(inner->duration()), m_inner(inner) {}

protected:
    void start() override { m_inner->begin(target()); }
    void stop() override { m_inner->end(); }

    Ref<Action> m_inner;
};

class Eased : public Wrapper {
public:
    Eased(Action* inner, std::function<float(float)> curve) : Wrapper(inner), m_curve(std::move(curve)) {}

    // The end bypasses the curve, so that its rounding cannot keep the inner action from finishing
    // on exactly 1.
    void update(float fraction) override { m_inner->update(fraction == 1 ? 1 : m_curve(fraction)); }

private:
    std::function<float(float)> m_curve;
};

class Forever : public Wrapper {
public:
    using Wrapper::Wrapper;

    bool step(float dt) override
    {
        // Counts the time of the round here as well, because the inner action does not tell how
        // far it overshot. With a round of 1 s, 0.95 s gone and a frame of 0.1 s, 0.05 s go to the
        // next round.
        m_roundTime += dt;
        if (!m_inner->step(dt) || !target())
            return false;
        m_inner->end();
        m_inner->begin(target());
        // What is left of the frame goes to the next round, so that a spin keeps its speed.
        m_roundTime = duration() > 0 ? std::fmod(std::max(m_roundTime - duration(), 0.0f), duration()) : 0;
        if (m_roundTime > kTimeTolerance)
            m_inner->step(m_roundTime);
        return false;
    }

    // Time reaches the inner action through step() alone.
    void update(float) override {}

private:
    void start() override
    {
        m_roundTime = 0;
        Wrapper::start();
    }

    float m_roundTime = 0;
};

// In turn, `end` is where the next action starts; side by side, it is the longest duration so far.
// Steps of 1, 0.3 and 0 seconds in turn start at 0, 1 and 1.3, and the whole lasts 1.3.
Action* timeline(const std::vector<Action*>& actions, bool inTurn)
{
    std::vector<Timeline::Entry> entries;
    float end = 0;
    for (Action* action : actions) {
        if (!action)
            continue;
        const float startTime = inTurn ? end : 0;
        entries.push_back({action, startTime});
        end = std::max(end, startTime + action->duration());
    }
    return pooled<Timeline>(end, std::move(entries));
}

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return timeline(steps, true);
}

Action* parallel(const std::vector<Action*>& actions)
{
    return timeline(actions, false);
}

Action* repeat(Action* action, int times)
{
    // A count of zero or less gives an empty sequence, which completes at once.
    return sequence(std::vector(static_cast<std::size_t>(std::max(times, 0)), action));
}

Action* forever(Action* action)
{
    return pooled<Forever>(action);
}

Action* ease(Action* action, std::function<float(float)> curve)
{
    return pooled<Eased>(action, std::move(curve));
}

Action* easeIn(Action* action, float rate)
{
    return ease(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate)
{
    // A rate of 2 becomes the exponent 0.5, so a quarter of the time covers half of the way.
    return easeIn(action, 1 / rate);
}

Action* easeSineIn(Action* action)
{
    return ease(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

} // namespace engine::act
