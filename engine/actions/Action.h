#pragma once
// Actions are values that compose: sequence(moveTo(1.0f, p), callFunc(...)). Each run gets
// its own copy, so one action value can be run on many nodes.
#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // A fresh, unstarted copy with the same settings.
    virtual Handle<Action> clone() const = 0;
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds. Returns the part of dt left over once the action is done, so
    // that a sequence hands it to the next step and long chains do not drift.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a length; update(t) receives its progress from 0 to 1.
class FiniteAction : public Action {
public:
    explicit FiniteAction(double duration) : duration_(duration) {}
    double duration() const { return duration_; }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return started_ && elapsed_ + 1e-9 >= duration_; }
    virtual void update(float progress) = 0;
    double elapsed() const { return elapsed_; }

protected:
    double duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

} // namespace engine
