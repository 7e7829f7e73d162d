/*
 * Keeps a timed action's clock, passing update the fraction reached.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void FiniteAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

double FiniteAction::step(double dt)
{
    elapsed_ += dt;
    double progress = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
    update(static_cast<float>(progress));
    // A 1 s action at 0.9 s, stepped by 0.3, returns 0.2.
    return std::max(0.0, elapsed_ - duration_);
}

} // namespace engine
