#pragma once
// The actions a scene writes, as values that compose:
//   node->runAction(sequence({scaleTo(0.1f, 0.5f), scaleTo(0.1f, 1.0f), callFunc([this] { ... })}));
// Times are in seconds, positions in design units of the node's parent, angles in degrees
// clockwise, opacities 0 to 255, percentages 0 to 100. A composite keeps copies of its parts,
// so one value may go into several chains or run on several nodes.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

using ActionList = std::vector<Handle<FiniteAction>>;

Handle<FiniteAction> moveTo(float duration, Vec2 position);
Handle<FiniteAction> moveBy(float duration, Vec2 offset);
// `jumps` hops of `height` units on the way to the point or by the offset.
Handle<FiniteAction> jumpTo(float duration, Vec2 position, float height, int jumps);
Handle<FiniteAction> jumpBy(float duration, Vec2 offset, float height, int jumps);
Handle<FiniteAction> scaleTo(float duration, float scale);
Handle<FiniteAction> scaleTo(float duration, float scaleX, float scaleY);
// Multiplies the scale the node has when the action starts.
Handle<FiniteAction> scaleBy(float duration, float factor);
Handle<FiniteAction> scaleBy(float duration, float factorX, float factorY);
// Turns the short way round to the angle.
Handle<FiniteAction> rotateTo(float duration, float degrees);
// Turns by the whole angle: 360 is one full turn.
Handle<FiniteAction> rotateBy(float duration, float degrees);
Handle<FiniteAction> fadeTo(float duration, uint8_t opacity);
Handle<FiniteAction> fadeIn(float duration);  // to 255
Handle<FiniteAction> fadeOut(float duration); // to 0
Handle<FiniteAction> tintTo(float duration, Color3B color);
// On a progress display: from its percentage at the start, or from `from`.
Handle<FiniteAction> progressTo(float duration, float percent);
Handle<FiniteAction> progressFromTo(float duration, float from, float to);

Handle<FiniteAction> show();
Handle<FiniteAction> hide();
Handle<FiniteAction> place(Vec2 position);
// Takes the node out of its parent, by default ending its actions and timers.
Handle<FiniteAction> removeSelf(bool cleanup = true);
Handle<FiniteAction> delayTime(float seconds);
// The function may remove, re-parent or stop its own node.
Handle<FiniteAction> callFunc(std::function<void()> fn);

Handle<FiniteAction> sequence(ActionList actions);
Handle<FiniteAction> spawn(ActionList actions);
Handle<FiniteAction> repeat(Handle<FiniteAction> action, unsigned times);
Handle<Action> repeatForever(Handle<FiniteAction> action);

// Pictures by file name, each shown for `delayPerFrame` seconds on a sprite; missing ones
// are reported once and skipped over. See Animate for the frame size.
Handle<FiniteAction> animate(const std::vector<std::string>& files, float delayPerFrame,
                             bool restoreOriginalFrame = false);

Handle<FiniteAction> easeBackIn(Handle<FiniteAction> action);
Handle<FiniteAction> easeBackOut(Handle<FiniteAction> action);
Handle<FiniteAction> easeBackInOut(Handle<FiniteAction> action);
Handle<FiniteAction> easeBounceIn(Handle<FiniteAction> action);
Handle<FiniteAction> easeBounceOut(Handle<FiniteAction> action);
Handle<FiniteAction> easeBounceInOut(Handle<FiniteAction> action);

} // namespace engine
