/*
 * Sets one property of a node from a time fraction. Starting an action reads the node's present
 * value and fixes the start and the change or goal; each update works from these and the fraction
 * alone, so rounding does not build up from frame to frame and a fraction may run backwards or
 * past the ends under an ease. A clone gets only the constructor's arguments, so it must be
 * started before it is updated.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine {
namespace {
// Cut toward zero and kept within a byte, so that eases that overshoot do not wrap round.
uint8_t mixByte(uint8_t from, uint8_t to, float t)
{
    // From 200 to 100 at t 0.25 this is 175. From 0 to 100 at t -0.1 it is -10, which has to be
    // clamped before the cast: converting a float outside the byte's range is undefined.
    float v = from + (float(to) - float(from)) * t;
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
} // namespace

Handle<Action> Delay::clone() const { return make<Delay>(duration_); }

Move::Move(double duration, Vec2 value, bool relative) : FiniteAction(duration), value_(value), relative_(relative) {}

Handle<Action> Move::clone() const { return make<Move>(duration_, value_, relative_); }

void Move::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    from_ = target->getPosition();
    // A goal becomes an offset here, so update needs only one formula: from x 10 to the point 30
    // gives 20. An offset started twice moves the node twice.
    delta_ = relative_ ? value_ : value_ - from_;
}

void Move::update(float t)
{
    // The end lands exactly, whatever the rounding on the way.
    target_->setPosition(t == 1.0f ? from_ + delta_ : from_ + delta_ * t);
}

// A count below 1 becomes 1, so there is at least one hop.
Jump::Jump(double duration, Vec2 value, float height, int jumps, bool relative)
    : FiniteAction(duration), value_(value), height_(height), jumps_(std::max(jumps, 1)), relative_(relative)
{
}

Handle<Action> Jump::clone() const { return make<Jump>(duration_, value_, height_, jumps_, relative_); }

void Jump::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    from_ = target->getPosition();
    delta_ = relative_ ? value_ : value_ - from_;
}

void Jump::update(float t)
{
    // Each hop is a parabola that peaks at `height` half-way through the hop.
    float hop = t * jumps_ - std::floor(t * jumps_);
    Vec2 p = t == 1.0f ? from_ + delta_ : from_ + delta_ * t;
    // The factor 4 brings the peak of hop * (1 - hop), a quarter, up to 1. With 2 jumps, t 0.25
    // gives hop 0.5 and the full height; t 0.5 and t 1 give hop 0, so the node is back on the
    // straight line.
    p.y += height_ * 4 * hop * (1 - hop);
    target_->setPosition(p);
}

Scale::Scale(double duration, float sx, float sy, bool relative)
    : FiniteAction(duration), sx_(sx), sy_(sy), relative_(relative)
{
}

Handle<Action> Scale::clone() const { return make<Scale>(duration_, sx_, sy_, relative_); }

void Scale::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
    // A factor applies to the scale found at this start: 1.5 on a node at 2 gives the goal 3, and
    // a second run goes on from there.
    toX_ = relative_ ? fromX_ * sx_ : sx_;
    toY_ = relative_ ? fromY_ * sy_ : sy_;
}

void Scale::update(float t)
{
    if (t == 1.0f)
        target_->setScale(toX_, toY_);
    else
        target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

Rotate::Rotate(double duration, float degrees, bool relative)
    : FiniteAction(duration), degrees_(degrees), relative_(relative)
{
}

Handle<Action> Rotate::clone() const { return make<Rotate>(duration_, degrees_, relative_); }

void Rotate::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    float start = target->getRotation();
    if (relative_) {
        from_ = start;
        // Kept whole, so 720 makes two full turns.
        delta_ = degrees_;
        return;
    }
    // Start from the turn of the current angle that lies within half a turn of the goal, so
    // that the node ends on the goal itself (not on a full turn beside it).
    delta_ = std::remainder(degrees_ - start, 360.0f);
    // From 350 to 10 the change is 20 and the start becomes -10, the same direction as 350, so the
    // end is 10 and not 370.
    from_ = degrees_ - delta_;
}

void Rotate::update(float t) { target_->setRotation(t == 1.0f ? from_ + delta_ : from_ + delta_ * t); }

Fade::Fade(double duration, uint8_t opacity) : FiniteAction(duration), to_(opacity) {}

Handle<Action> Fade::clone() const { return make<Fade>(duration_, to_); }

void Fade::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    from_ = target->getOpacity();
}

void Fade::update(float t) { target_->setOpacity(t == 1.0f ? to_ : mixByte(from_, to_, t)); }

Tint::Tint(double duration, Color3B color) : FiniteAction(duration), to_(color) {}

Handle<Action> Tint::clone() const { return make<Tint>(duration_, to_); }

void Tint::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    from_ = target->getColor();
}

void Tint::update(float t)
{
    // Each channel is clamped by itself, so on an overshoot one may rest at its limit while the
    // others still move.
    if (t == 1.0f)
        target_->setColor(to_);
    else
        target_->setColor({mixByte(from_.r, to_.r, t), mixByte(from_.g, to_.g, t), mixByte(from_.b, to_.b, t)});
}

ProgressChange::ProgressChange(double duration, float from, float to, bool fromCurrent)
    : FiniteAction(duration), from_(from), to_(to), fromCurrent_(fromCurrent)
{
}

Handle<Action> ProgressChange::clone() const { return make<ProgressChange>(duration_, from_, to_, fromCurrent_); }

void ProgressChange::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    auto* bar = dynamic_cast<ProgressTimer*>(target);
    // Kept apart from from_, so that a clone passes on the value given and each start reads the
    // display afresh.
    start_ = fromCurrent_ && bar ? bar->getPercentage() : from_;
}

void ProgressChange::update(float t)
{
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_))
        bar->setPercentage(t == 1.0f ? to_ : start_ + (to_ - start_) * t);
}

} // namespace engine
