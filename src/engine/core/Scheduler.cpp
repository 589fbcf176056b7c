/*
 * Keeps per-frame updates and timed calls as entries that are ended by clearing their target and
 * erased only at the start of the next tick. Scheduling appends an entry, and tick() sweeps, sorts
 * the updates if some were added, then runs updates and timers. Because nothing is erased while a
 * tick runs its entries, a callback can end any entry, its own included.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Entry {
    Object* target = nullptr; // Null once ended.
    bool held = false;
    bool paused = false;

    void begin(Object* object, bool hold)
    {
        target = object;
        held = hold;
        if (held)
            target->retain();
    }

    // The hold goes to the pool, because the target may be the one who is asking.
    void end()
    {
        if (target && held)
            target->autorelease();
        // Marks the entry for sweep(), and makes a second end() harmless.
        target = nullptr;
    }

    bool isActive() const { return target && !paused; }
};

struct Scheduler::Update : Entry {
    int priority = 0;
    std::function<void(float)> run;
};

struct Scheduler::Timer : Entry {
    explicit Timer(TimedCall timedCall) : call(std::move(timedCall)) {}

    TimedCall call;
    float interval = 0;
    float firstDelay = 0;
    int repeatsLeft = 0;
    double elapsed = 0;
};

Scheduler::Scheduler() = default;

Scheduler& Scheduler::instance()
{
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::addUpdate(Object* target, int priority, bool held, std::function<void(float)> run)
{
    // Ended entries have no target and do not match, so a target can be removed and added again
    // within one frame.
    if (std::ranges::any_of(m_updates, [&](const auto& update) { return update->target == target; }))
        return;
    Update& update = *m_updates.emplace_back(std::make_unique<Update>());
    update.begin(target, held);
    update.priority = priority;
    update.run = std::move(run);
    m_updatesSorted = false;
}

void Scheduler::unscheduleUpdate(Object* target)
{
    for (const auto& update : m_updates) {
        if (update->target == target)
            update->end();
    }
}

Scheduler::Timer* Scheduler::findTimer(const Object* target, const TimedCall& call) const
{
    for (const auto& timer : m_timers) {
        if (timer->target == target && timer->call.id() == call.id())
            return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Object* target, TimedCall call, float interval, int repeats, float delay)
{
    Timer* timer = findTimer(target, call);
    if (!timer) {
        timer = m_timers.emplace_back(std::make_unique<Timer>(std::move(call))).get();
        // Only a new timer takes a hold; rescheduling a pending one must not add another.
        timer->begin(target, true);
        timer->repeatsLeft = repeats;
        timer->firstDelay = delay;
    }
    timer->interval = interval;
}

void Scheduler::unschedule(Object* target, const TimedCall& call)
{
    if (Timer* timer = findTimer(target, call))
        timer->end();
}

bool Scheduler::isScheduled(const Object* target, const TimedCall& call) const
{
    return findTimer(target, call);
}

void Scheduler::unscheduleAll(Object* target)
{
    unscheduleUpdate(target);
    for (const auto& timer : m_timers) {
        if (timer->target == target)
            timer->end();
    }
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    for (const auto& update : m_updates) {
        if (update->target == target)
            update->paused = paused;
    }
    for (const auto& timer : m_timers) {
        if (timer->target == target)
            timer->paused = paused;
    }
}

void Scheduler::tick(float dt)
{
    sweep();
    // Fixed before any callback runs, so that entries appended meanwhile wait for the next tick.
    // Indices are used because appending may move the vector's storage; the entries themselves
    // stay put.
    const std::size_t updateCount = m_updates.size();
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (Update& update = *m_updates[i]; update.isActive()) {
            // Keeps the target alive until its update returns, even if that drops the last other
            // reference.
            const Ref<Object> running = update.target;
            update.run(dt);
        }
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (m_timers[i]->isActive())
            tickTimer(*m_timers[i], dt);
    }
}

void Scheduler::tickTimer(Timer& timer, float dt)
{
    timer.elapsed += dt;
    // With an interval of 0.5, an elapsed time of 0.499995 is already due, since the tolerance
    // lifts it to 0.500005.
    if (timer.elapsed + kTimeTolerance < (timer.firstDelay > 0 ? timer.firstDelay : timer.interval))
        return;

    const Ref<Object> target = timer.target;
    // The overshoot is dropped, not carried over: with an interval of 0.5 and frames of 0.2, the
    // call comes at 0.6, receives 0.6, and the count restarts at 0. A long frame thus makes one
    // call, not several.
    const auto seconds = static_cast<float>(std::exchange(timer.elapsed, 0));
    timer.firstDelay = 0;
    // Ended before its last call, so that the call can schedule itself anew.
    if (timer.repeatsLeft == 0)
        timer.end();
    else if (timer.repeatsLeft > 0)
        --timer.repeatsLeft;
    // Uses the local reference, because end() may have cleared the timer's target. With 2 repeats,
    // the count goes 2, 1, 0 and the third call is the last; a negative count never changes.
    timer.call(target, seconds);
}

void Scheduler::sweep()
{
    const auto ended = [](const auto& entry) { return !entry->target; };
    std::erase_if(m_updates, ended);
    std::erase_if(m_timers, ended);
    // Stable, so that updates of equal priority run in the order in which they were added.
    if (!std::exchange(m_updatesSorted, true))
        std::ranges::stable_sort(m_updates, {}, [](const auto& update) { return update->priority; });
}

void Scheduler::clear()
{
    for (const auto& update : m_updates)
        update->end();
    for (const auto& timer : m_timers)
        timer->end();
}

} // namespace engine
