/*
 * Runs the timers and per-frame callbacks of targets, which it tells apart by address alone.
 * update() drives one frame: actions, then updates, then timers through advance(). Stopping an
 * entry only marks it dead; sweep() erases it at once outside a frame, or at the frame's end, so
 * update() can walk the lists while callbacks add and stop entries. Pausing a target reaches its
 * actions too, whereas unscheduleAll() leaves them alone.
 */
#include "engine/scene/Scheduler.h"

#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6; // a frame of 1/60 s summed in floating point lands a hair short
} // namespace

// Dead entries are passed over, so a timer stopped during a frame can be asked for again before
// the sweep and gets a fresh entry.
Scheduler::Timer* Scheduler::find(const void* target, const TimerKey& key)
{
    for (auto& t : timers_)
        if (!t.dead && t.target == target && t.key == key)
            return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const void* target, const TimerKey& key) const
{
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(const void* target, const TimerKey& key, Callback fn, float interval, unsigned repeat,
                         float delay, bool paused)
{
    // Apart from the interval, the new request is dropped: its callback, repeat count, delay and
    // paused flag have no effect on a pending timer.
    if (Timer* pending = find(target, key)) {
        // Read before the interval is overwritten: until the first firing, nextAt still holds the
        // first delay.
        bool firstWaitIsInterval = pending->nextAt == pending->interval;
        pending->interval = interval;
        // With a last call at 4 s and 5 s elapsed, a new interval of 3 moves the next call to 7;
        // one of 0.5 would give 4.5, which is raised to 5, so it fires at the next advance.
        if (!pending->once && (pending->fired || firstWaitIsInterval))
            pending->nextAt = std::max(pending->lastAt + interval, pending->elapsed);
        return;
    }
    timers_.push_back({target, key, std::move(fn), interval, delay, 0, repeat, paused, repeat == 0});
}

void Scheduler::unschedule(const void* target, const TimerKey& key)
{
    if (Timer* t = find(target, key))
        t->dead = true;
    if (!updating_)
        sweep();
}

bool Scheduler::isScheduled(const void* target, const TimerKey& key) const { return find(target, key) != nullptr; }

void Scheduler::scheduleUpdate(const void* target, Callback fn, bool paused)
{
    for (auto& u : updates_)
        if (!u.dead && u.target == target)
            return;
    updates_.push_back({target, std::move(fn), paused});
}

void Scheduler::unscheduleUpdate(const void* target)
{
    for (auto& u : updates_)
        if (u.target == target)
            u.dead = true;
    if (!updating_)
        sweep();
}

void Scheduler::unscheduleAll(const void* target)
{
    for (auto& t : timers_)
        if (t.target == target)
            t.dead = true;
    // Also sweeps the timers marked above when no frame is running.
    unscheduleUpdate(target);
}

void Scheduler::pauseTarget(const void* target)
{
    for (auto& t : timers_)
        if (t.target == target)
            t.paused = true;
    for (auto& u : updates_)
        if (u.target == target)
            u.paused = true;
    actions_.pauseTarget(target);
}

void Scheduler::resumeTarget(const void* target)
{
    for (auto& t : timers_)
        if (t.target == target)
            t.paused = false;
    for (auto& u : updates_)
        if (u.target == target)
            u.paused = false;
    actions_.resumeTarget(target);
}

void Scheduler::update(float dt)
{
    updating_ = true;
    // Timers asked for during this frame, from an action's callback or an update, start
    // counting at the next frame: this frame's dt was spent before they existed.
    auto lastTimer = timers_.empty() ? timers_.end() : std::prev(timers_.end());
    // Taken before the actions run: had the list been empty, lastTimer would be no real entry to
    // stop at, and timers added by an action would run in this frame.
    bool anyTimer = !timers_.empty();
    actions_.update(dt);

    // Updates added while this frame runs wait for the next frame.
    auto lastUpdate = updates_.empty() ? updates_.end() : std::prev(updates_.end());
    if (!updates_.empty())
        for (auto it = updates_.begin();; ++it) {
            if (!it->dead && !it->paused) {
                Callback fn = it->fn; // the callback may unschedule itself
                fn(dt);
            }
            if (it == lastUpdate)
                break;
        }

    if (anyTimer)
        for (auto it = timers_.begin();; ++it) {
            if (!it->dead && !it->paused)
                advance(*it, dt);
            if (it == lastTimer)
                break;
        }
    updating_ = false;
    sweep();
}

// With interval 0.5, delay 0.5 and repeat 2, a frame of 1.2 s fires at 0.5 and 1.0 and leaves
// nextAt at 1.5 for the third and last call.
void Scheduler::advance(Timer& t, float dt)
{
    t.elapsed += dt;
    while (!t.dead && t.elapsed + kEpsilon >= t.nextAt) {
        bool last = t.remaining == 0;
        t.lastAt = t.nextAt;
        t.fired = true;
        // nextAt moves on before the call, so an interval changed from inside the callback is not
        // overwritten afterwards.
        if (!last) {
            if (t.remaining != kRepeatForever)
                --t.remaining;
            t.nextAt += t.interval;
        }
        Callback fn = t.fn;
        fn(static_cast<float>(t.interval > 0 ? t.interval : dt));
        // Marked only after the call, so a one-shot that asks for itself finds this entry still
        // pending and adds no new one.
        if (last)
            t.dead = true;
        if (t.interval <= 0)
            break; // an every-frame timer fires once a frame
    }
}

void Scheduler::sweep()
{
    timers_.remove_if([](const Timer& t) { return t.dead; });
    updates_.remove_if([](const Update& u) { return u.dead; });
}

void Scheduler::clear()
{
    timers_.clear();
    updates_.clear();
}

} // namespace engine
