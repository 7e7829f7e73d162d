#pragma once
// Actions of no duration: each does its one thing on the step in which its turn comes,
// once per start.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class InstantAction : public FiniteAction {
public:
    InstantAction() : FiniteAction(0) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The one thing. It may remove or stop its own node; nothing runs on it afterwards.
    virtual void run() = 0;

private:
    bool ran_ = false;
};

// Makes the node visible or hides it.
class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    Handle<Action> clone() const override;

protected:
    void run() override;

private:
    bool visible_;
};

// Puts the node at a point of its parent's space.
class Place : public InstantAction {
public:
    explicit Place(Vec2 position) : position_(position) {}
    Handle<Action> clone() const override;

protected:
    void run() override;

private:
    Vec2 position_;
};

// Takes the node out of its parent; with cleanup its actions and timers end too.
class RemoveSelf : public InstantAction {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    Handle<Action> clone() const override;

protected:
    void run() override;

private:
    bool cleanup_;
};

// Calls a function.
class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Handle<Action> clone() const override;

protected:
    void run() override;

private:
    std::function<void()> fn_;
};

} // namespace engine
