/*
 * Runs groups of actions by handing out seconds. step calls advance, which steps the parts and
 * returns the time they did not use; the state of the parts, not the elapsed time, decides when a
 * group is done. A part's call-back may stop or restart the group, so advance checks for that
 * after each part's step, before touching its own state again.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace engine {
namespace {
double totalOf(const std::vector<Handle<FiniteAction>>& parts)
{
    double sum = 0;
    // A null part counts as no time here and is dropped by copiesOf, so length and parts agree.
    for (auto& p : parts)
        sum += p ? p->duration() : 0;
    return sum;
}

double longestOf(const std::vector<Handle<FiniteAction>>& parts)
{
    double most = 0;
    for (auto& p : parts)
        most = std::max(most, p ? p->duration() : 0);
    return most;
}

std::vector<Handle<FiniteAction>> copiesOf(const std::vector<Handle<FiniteAction>>& parts)
{
    std::vector<Handle<FiniteAction>> out;
    for (auto& p : parts)
        if (p)
            out.push_back(copyOf(p));
    return out;
}
} // namespace

Handle<FiniteAction> copyOf(const Handle<FiniteAction>& action) { return handle_cast<FiniteAction>(action->clone()); }

void CompositeAction::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    // A stop followed by a new start leaves target_ set; only the changed count shows it.
    ++run_;
}

double CompositeAction::step(double dt)
{
    double left = advance(dt);
    elapsed_ += dt - left;
    return left;
}

void CompositeAction::update(float t)
{
    double to = std::clamp(double(t), 0.0, 1.0) * duration_;
    // With 2 s in all and 0.5 s elapsed, t = 0.5 steps by 0.5; a later t = 0.4 does nothing. At t
    // = 1 even a step of 0 is made, so that instant parts at the end still run.
    if (to > elapsed_ || t >= 1.0f)
        step(std::max(0.0, to - elapsed_));
}

Sequence::Sequence(std::vector<Handle<FiniteAction>> parts) : CompositeAction(totalOf(parts)), parts_(copiesOf(parts))
{
}

Handle<Action> Sequence::clone() const { return make<Sequence>(parts_); }

void Sequence::startWithTarget(Node* target)
{
    CompositeAction::startWithTarget(target);
    index_ = 0;
    partStarted_ = false;
}

double Sequence::advance(double dt)
{
    unsigned run = run_;
    while (index_ < parts_.size()) {
        FiniteAction& part = *parts_[index_];
        if (!partStarted_) { // a part reads its start values when its turn comes
            part.startWithTarget(target_);
            partStarted_ = true;
        }
        // With parts of 0.2 s and 0.5 s, a first dt of 0.3 leaves 0.1 for the second part.
        dt = part.step(dt);
        if (interrupted(run) || !part.isDone())
            return 0;
        ++index_;
        partStarted_ = false;
    }
    return dt;
}

void Sequence::stop()
{
    if (index_ < parts_.size())
        parts_[index_]->stop();
    CompositeAction::stop();
}

Spawn::Spawn(std::vector<Handle<FiniteAction>> parts) : CompositeAction(longestOf(parts)), parts_(copiesOf(parts)) {}

Handle<Action> Spawn::clone() const { return make<Spawn>(parts_); }

void Spawn::startWithTarget(Node* target)
{
    CompositeAction::startWithTarget(target);
    running_.assign(parts_.size(), 1);
    for (auto& p : parts_)
        p->startWithTarget(target);
}

bool Spawn::isDone() const
{
    // With no parts this is true as soon as the spawn has started.
    return started_ && std::none_of(running_.begin(), running_.end(), [](char r) { return r != 0; });
}

double Spawn::advance(double dt)
{
    unsigned run = run_;
    double left = dt;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!running_[i])
            continue;
        double partLeft = parts_[i]->step(dt);
        if (interrupted(run))
            return 0;
        if (parts_[i]->isDone()) {
            running_[i] = 0;
            // Parts of 0.2 s and 0.5 s given 0.6 leave 0.4 and 0.1; the smaller, 0.1, is returned.
            left = std::min(left, partLeft); // the part that ended last sets what is left
        }
    }
    return isDone() ? left : 0;
}

void Spawn::stop()
{
    for (auto& p : parts_)
        p->stop();
    CompositeAction::stop();
}

} // namespace engine
