#pragma once
// An action run over again, a number of times or until it is stopped. Each round starts
// with the time the round before left over.
#include "engine/actions/CompositeActions.h"

namespace engine {

// One action `times` times over.
class Repeat : public CompositeAction {
public:
    Repeat(Handle<FiniteAction> action, unsigned times);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return started_ && done_ >= times_; }
    void stop() override;

protected:
    double advance(double dt) override;

private:
    Handle<FiniteAction> action_;
    unsigned times_;
    unsigned done_ = 0;
};

// One action over and over until it is stopped. A body of no length runs once a frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Handle<FiniteAction> action);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    Handle<FiniteAction> action_;
    unsigned run_ = 0;
};

} // namespace engine
