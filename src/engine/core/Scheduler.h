#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Clocks that add up frame times reach a round duration a hair late; this much early counts as on time.
constexpr double kTimeTolerance = 1e-5;

// A member function to be called later, and its identity, by which it is found again.
// The function takes nothing, or the seconds that have passed.
class TimedCall {
public:
    using Id = std::array<std::uintptr_t, 2>;

    template <class T, class... Seconds>
    TimedCall(void (T::*method)(Seconds...))
        : m_invoke([method](Object* target, [[maybe_unused]] float seconds) {
              (static_cast<T*>(target)->*method)(static_cast<Seconds>(seconds)...);
          })
    {
        static_assert(sizeof method == sizeof m_id);
        std::memcpy(m_id.data(), &method, sizeof method);
    }

    const Id& id() const { return m_id; }
    void operator()(Object* target, float seconds) const { m_invoke(target, seconds); }

private:
    Id m_id{};
    std::function<void(Object*, float)> m_invoke;
};

// Runs, once a frame, the per-frame updates from the lowest priority up and then the timed calls that
// are due. It holds its targets until they are unscheduled. Anything may be added or removed during a
// pass; what is added first runs in the next one. Times are seconds.
class Scheduler {
public:
    static constexpr int kOnce = 0;
    static constexpr int kForever = -1;

    static Scheduler& instance();

    // Calls target->update(dt) every frame. Does nothing when the target is already updated.
    template <class T>
    void scheduleUpdate(T* target, int priority = 0)
    {
        addUpdate(target, priority, true, [target](float dt) { target->update(dt); });
    }
    // The same without holding the target, which must unschedule itself in its destructor.
    template <class T>
    void scheduleUnheldUpdate(T* target, int priority = 0)
    {
        addUpdate(target, priority, false, [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(Object* target);

    // Makes the call after the interval, and `repeats` more times. A delay above 0 replaces the first
    // interval. For a call that is already pending only the interval changes: its clock runs on.
    void schedule(Object* target, TimedCall call, float interval, int repeats = kForever, float delay = 0);
    void unschedule(Object* target, const TimedCall& call);
    bool isScheduled(const Object* target, const TimedCall& call) const;

    void unscheduleAll(Object* target);
    // Makes what the target has scheduled so far wait, or go on.
    void setPaused(const Object* target, bool paused);

    void tick(float dt);
    void clear();

private:
    struct Entry;
    struct Update;
    struct Timer;

    Scheduler();
    void addUpdate(Object* target, int priority, bool held, std::function<void(float)> run);
    Timer* findTimer(const Object* target, const TimedCall& call) const;
    static void tickTimer(Timer& timer, float dt);
    void sweep();

    // New entries are appended; sweep() drops the ended ones and restores the order between passes.
    std::vector<std::unique_ptr<Update>> m_updates;
    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_updatesSorted = true;
};

} // namespace engine
