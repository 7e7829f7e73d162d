#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void InstantAction::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    ran_ = false;
}

void InstantAction::update(float)
{
    // A sequence may step a finished child again with no time; the deed is done once.
    if (ran_ || !target_)
        return;
    ran_ = true;
    run();
}

Handle<Action> SetVisible::clone() const { return make<SetVisible>(visible_); }
void SetVisible::run() { target_->setVisible(visible_); }

Handle<Action> Place::clone() const { return make<Place>(position_); }
void Place::run() { target_->setPosition(position_); }

Handle<Action> RemoveSelf::clone() const { return make<RemoveSelf>(cleanup_); }
void RemoveSelf::run() { target_->removeFromParent(cleanup_); }

Handle<Action> CallFunc::clone() const { return make<CallFunc>(fn_); }

void CallFunc::run()
{
    if (!fn_)
        return;
    auto fn = fn_; // the call may drop the last hold on this action
    fn();
}

} // namespace engine
