/*
 * Plays a copy of an action in rounds, passing the time one round leaves over to the next within
 * the same step. A child's step may stop or restart the very action that runs it, so both loops
 * check for that before they touch the child again.
 */
#include "engine/actions/RepeatActions.h"

namespace engine {
namespace {
// A forever body shorter than this runs once a frame instead of filling the frame.
constexpr double kShortestBody = 1e-6;
} // namespace

// A null action counts as zero rounds, so the code that runs only while rounds remain needs no
// null check.
Repeat::Repeat(Handle<FiniteAction> action, unsigned times)
    : CompositeAction(action ? action->duration() * times : 0), action_(action ? copyOf(action) : nullptr),
      times_(action ? times : 0)
{
}

Handle<Action> Repeat::clone() const { return make<Repeat>(action_, times_); }

void Repeat::startWithTarget(Node* target)
{
    CompositeAction::startWithTarget(target);
    done_ = 0;
    if (times_ > 0)
        action_->startWithTarget(target);
}

double Repeat::advance(double dt)
{
    unsigned run = run_;
    while (done_ < times_) {
        dt = action_->step(dt);
        // A 1 s action stepped by 2.5 s ends two rounds here and returns halfway through the
        // third.
        if (interrupted(run) || !action_->isDone())
            return 0;
        if (++done_ < times_)
            action_->startWithTarget(target_);
    }
    return dt;
}

void Repeat::stop()
{
    if (action_)
        action_->stop();
    CompositeAction::stop();
}

RepeatForever::RepeatForever(Handle<FiniteAction> action) : action_(action ? copyOf(action) : nullptr) {}

Handle<Action> RepeatForever::clone() const { return make<RepeatForever>(action_); }

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    ++run_;
    if (action_)
        action_->startWithTarget(target);
}

double RepeatForever::step(double dt)
{
    if (!action_)
        return 0;
    unsigned run = run_;
    for (;;) {
        dt = action_->step(dt);
        if (!target_ || run != run_ || !action_->isDone())
            return 0;
        action_->startWithTarget(target_); // the next round starts with what is left
        // A body of no length uses up no time, so without this return the loop could go on for
        // ever.
        if (action_->duration() < kShortestBody)
            return 0;
    }
}

void RepeatForever::stop()
{
    if (action_)
        action_->stop();
    Action::stop();
}

} // namespace engine
