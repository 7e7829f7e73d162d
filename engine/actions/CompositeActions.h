#pragma once
// Actions made of actions. They drive their parts by time, not by fraction: each part gets
// the time the one before it left over, so a chain that runs for an hour ends on time.
// A part that stops its own node (or removes it) ends the whole chain in that step.
// The repeats are in RepeatActions.h.
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Shared by the finite composites: step() hands out time; update(t), used only when an ease
// wraps a composite, moves it forward to the fraction t and never back.
class CompositeAction : public FiniteAction {
public:
    using FiniteAction::FiniteAction;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void update(float t) override;

protected:
    // Gives the parts dt seconds; returns what is left once the composite is done.
    virtual double advance(double dt) = 0;
    // True once the part just stepped stopped this action (or stopped and started it
    // again): the step must end there.
    bool interrupted(unsigned run) const { return !target_ || run != run_; }
    unsigned run_ = 0; // counts the starts
};

// The parts one after another; an instant part runs in the step its turn comes.
class Sequence : public CompositeAction {
public:
    explicit Sequence(std::vector<Handle<FiniteAction>> parts);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return started_ && index_ >= parts_.size(); }
    void stop() override;

protected:
    double advance(double dt) override;

private:
    std::vector<Handle<FiniteAction>> parts_;
    size_t index_ = 0;
    bool partStarted_ = false;
};

// The parts at the same time; done when the longest is.
class Spawn : public CompositeAction {
public:
    explicit Spawn(std::vector<Handle<FiniteAction>> parts);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void stop() override;

protected:
    double advance(double dt) override;

private:
    std::vector<Handle<FiniteAction>> parts_;
    std::vector<char> running_;
};

// A fresh copy of an action value, of the same static type.
Handle<FiniteAction> copyOf(const Handle<FiniteAction>& action);

} // namespace engine
