#pragma once
// Timers and per-frame updates. A timer belongs to a target and is known by a key (for a
// member function, the function itself). The rules:
//  - asking for a timer that is still pending only changes its interval: a pending one-shot
//    keeps its first time, and one that asks for itself from inside its own call does not
//    run again; a pending repeat's time counted since its last call goes on against the new
//    interval (an overdue one fires at the next frame), and a first delay other than one
//    interval holds;
//  - a timer fires `repeat` + 1 times: first after `delay`, then every `interval`;
//  - time is carried over between firings, so long runs do not drift;
//  - in a frame, actions run first, then per-frame updates, then timers; a timer asked for
//    during a frame starts counting at the next one, so its delay runs from the moment it
//    was asked for.
#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

class TimerKey {
public:
    TimerKey() = default;
    explicit TimerKey(std::string name) : key_(std::move(name)) {}
    template <class T, class R, class... A> static TimerKey of(R (T::*method)(A...))
    {
        std::string bytes(sizeof(method), '\0');
        std::memcpy(bytes.data(), &method, sizeof(method));
        return TimerKey("@" + bytes);
    }
    bool operator==(const TimerKey&) const = default;
    const std::string& str() const { return key_; }

private:
    std::string key_;
};

inline constexpr unsigned kRepeatForever = 0xffffffffu;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    explicit Scheduler(ActionManager& actions) : actions_(actions) {}

    void schedule(const void* target, const TimerKey& key, Callback fn, float interval, unsigned repeat, float delay,
                  bool paused = false);
    void scheduleOnce(const void* target, const TimerKey& key, Callback fn, float delay, bool paused = false)
    {
        schedule(target, key, std::move(fn), 0, 0, delay, paused);
    }
    void unschedule(const void* target, const TimerKey& key);
    bool isScheduled(const void* target, const TimerKey& key) const;
    void scheduleUpdate(const void* target, Callback fn, bool paused = false);
    void unscheduleUpdate(const void* target);
    void unscheduleAll(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // One frame of dt seconds.
    void update(float dt);
    void clear();

private:
    struct Timer {
        const void* target;
        TimerKey key;
        Callback fn;
        double interval;
        double nextAt; // seconds since the timer started at which it fires next
        double elapsed = 0;
        unsigned remaining; // firings left after the next one
        bool paused;
        bool once;
        bool dead = false;
        double lastAt = 0;  // when it last fired (its start, before the first call)
        bool fired = false; // a first delay other than one interval holds until then
    };
    struct Update {
        const void* target;
        Callback fn;
        bool paused;
        bool dead = false;
    };
    Timer* find(const void* target, const TimerKey& key);
    const Timer* find(const void* target, const TimerKey& key) const;
    void advance(Timer& t, float dt);
    void sweep();

    ActionManager& actions_;
    std::list<Timer> timers_;
    std::list<Update> updates_;
    bool updating_ = false;
};

} // namespace engine
