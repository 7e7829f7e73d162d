#pragma once
// Actions that change one property of their node over a time. Each reads its start value
// from the node when it starts, so one value can run on many nodes and a "to" action
// begins wherever an earlier one left the node.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

// Does nothing for its duration (a pause in a sequence).
class Delay : public FiniteAction {
public:
    explicit Delay(double duration) : FiniteAction(duration) {}
    Handle<Action> clone() const override;
    void update(float) override {}
};

// Position, to a point or by an offset (design units, in the parent's space).
class Move : public FiniteAction {
public:
    Move(double duration, Vec2 value, bool relative);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 value_, from_, delta_;
    bool relative_;
};

// Position along `jumps` hops of `height` units each, ending on the point or offset.
class Jump : public FiniteAction {
public:
    Jump(double duration, Vec2 value, float height, int jumps, bool relative);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 value_, from_, delta_;
    float height_;
    int jumps_;
    bool relative_;
};

// Scale on both axes, to a value or by a factor.
class Scale : public FiniteAction {
public:
    Scale(double duration, float sx, float sy, bool relative);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

// Rotation in degrees, clockwise. "To" turns the short way round; "by" turns the whole angle.
class Rotate : public FiniteAction {
public:
    Rotate(double duration, float degrees, bool relative);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float degrees_, from_ = 0, delta_ = 0;
    bool relative_;
};

// Opacity. Values are cut, not rounded: a fade from 254 to 255 reaches 255 only at its end.
class Fade : public FiniteAction {
public:
    Fade(double duration, uint8_t opacity);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t to_, from_ = 255;
};

// Colour, channel by channel, cut like the opacity.
class Tint : public FiniteAction {
public:
    Tint(double duration, Color3B color);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_, from_;
};

// The percentage of a progress display; from its current value unless a start is given.
// On any other node it does nothing.
class ProgressChange : public FiniteAction {
public:
    ProgressChange(double duration, float from, float to, bool fromCurrent);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_, to_, start_ = 0;
    bool fromCurrent_;
};

} // namespace engine
