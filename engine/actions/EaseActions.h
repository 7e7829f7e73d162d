#pragma once
// Eases: an action whose progress runs along a curve. A curve maps the time fraction t
// (0 to 1) to a progress that starts at 0 and ends at 1; "back" curves overshoot on the way
// (the node goes a little past its start or goal), "bounce" curves bounce on the end.
#include "engine/actions/Action.h"

namespace engine {

namespace ease {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
} // namespace ease

class EaseAction : public FiniteAction {
public:
    using Curve = float (*)(float);
    // A wrapped sequence or repeat only moves forward: it ignores the curve's overshoot.
    EaseAction(Handle<FiniteAction> inner, Curve curve);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Handle<FiniteAction> inner_;
    Curve curve_;
};

} // namespace engine
