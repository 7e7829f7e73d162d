/*
 * Builds the actions behind the short names that scenes write. Each function returns a new action
 * that has not started; it takes effect once it runs on a node. The absolute and relative forms of
 * a movement share one class and differ in a flag. Only animate does work beyond building objects,
 * since it loads its textures during the call.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The last argument tells the two forms apart: false takes the point as the destination, true as
// an offset from the start. Jump, Scale and Rotate follow the same pattern.
Handle<FiniteAction> moveTo(float duration, Vec2 position) { return make<Move>(duration, position, false); }
Handle<FiniteAction> moveBy(float duration, Vec2 offset) { return make<Move>(duration, offset, true); }

Handle<FiniteAction> jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return make<Jump>(duration, position, height, jumps, false);
}

Handle<FiniteAction> jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return make<Jump>(duration, offset, height, jumps, true);
}

Handle<FiniteAction> scaleTo(float duration, float scale) { return make<Scale>(duration, scale, scale, false); }
Handle<FiniteAction> scaleTo(float duration, float scaleX, float scaleY)
{
    return make<Scale>(duration, scaleX, scaleY, false);
}
// From a scale of 0.5, a factor of 2 ends at 1.0, where scaleTo with 2 would end at 2.0.
Handle<FiniteAction> scaleBy(float duration, float factor) { return make<Scale>(duration, factor, factor, true); }
Handle<FiniteAction> scaleBy(float duration, float factorX, float factorY)
{
    return make<Scale>(duration, factorX, factorY, true);
}

// From 350 degrees, rotateTo 10 turns by 20, the short way round; rotateBy 10 turns by 10.
Handle<FiniteAction> rotateTo(float duration, float degrees) { return make<Rotate>(duration, degrees, false); }
Handle<FiniteAction> rotateBy(float duration, float degrees) { return make<Rotate>(duration, degrees, true); }

Handle<FiniteAction> fadeTo(float duration, uint8_t opacity) { return make<Fade>(duration, opacity); }
Handle<FiniteAction> fadeIn(float duration) { return make<Fade>(duration, 255); }
Handle<FiniteAction> fadeOut(float duration) { return make<Fade>(duration, 0); }
Handle<FiniteAction> tintTo(float duration, Color3B color) { return make<Tint>(duration, color); }

Handle<FiniteAction> progressTo(float duration, float percent)
{
    // The 0 is not used as the start: the flag true makes the action begin at the percentage the
    // display has by then.
    return make<ProgressChange>(duration, 0.0f, percent, true);
}

Handle<FiniteAction> progressFromTo(float duration, float from, float to)
{
    return make<ProgressChange>(duration, from, to, false);
}

Handle<FiniteAction> show() { return make<SetVisible>(true); }
Handle<FiniteAction> hide() { return make<SetVisible>(false); }
Handle<FiniteAction> place(Vec2 position) { return make<Place>(position); }
Handle<FiniteAction> removeSelf(bool cleanup) { return make<RemoveSelf>(cleanup); }
Handle<FiniteAction> delayTime(float seconds) { return make<Delay>(seconds); }
Handle<FiniteAction> callFunc(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }

// Sequence and Spawn copy their parts and leave out null ones, so the caller's handles stay free
// for use elsewhere.
Handle<FiniteAction> sequence(ActionList actions) { return make<Sequence>(std::move(actions)); }
Handle<FiniteAction> spawn(ActionList actions) { return make<Spawn>(std::move(actions)); }
Handle<FiniteAction> repeat(Handle<FiniteAction> action, unsigned times) { return make<Repeat>(action, times); }
// Returns a plain Action, as it has no end; an ActionList holds FiniteAction handles, which keeps
// it out of sequence and spawn.
Handle<Action> repeatForever(Handle<FiniteAction> action) { return make<RepeatForever>(action); }

Handle<FiniteAction> animate(const std::vector<std::string>& files, float delayPerFrame, bool restoreOriginalFrame)
{
    std::vector<Handle<Texture>> frames;
    // A null texture keeps its place in the list, so the timing holds: four files at 0.1 s last
    // 0.4 s even if one is missing.
    for (auto& file : files)
        frames.push_back(TextureCache::instance().load(file));
    if (!frames.empty() && frames.front())
        frames.front()->decodeAhead(); // shown as soon as the animation runs; each next one
                                       // while the one before it shows
    return make<Animate>(std::move(frames), delayPerFrame, restoreOriginalFrame);
}

// Around a sequence or spawn, an ease can only move time forward: their update limits the fraction
// to 0 to 1 and ignores a step back, so a curve that swings past its ends does not show there.
Handle<FiniteAction> easeBackIn(Handle<FiniteAction> action) { return make<EaseAction>(action, ease::backIn); }
Handle<FiniteAction> easeBackOut(Handle<FiniteAction> action) { return make<EaseAction>(action, ease::backOut); }
Handle<FiniteAction> easeBackInOut(Handle<FiniteAction> action) { return make<EaseAction>(action, ease::backInOut); }
Handle<FiniteAction> easeBounceIn(Handle<FiniteAction> action) { return make<EaseAction>(action, ease::bounceIn); }
Handle<FiniteAction> easeBounceOut(Handle<FiniteAction> action) { return make<EaseAction>(action, ease::bounceOut); }
Handle<FiniteAction> easeBounceInOut(Handle<FiniteAction> action)
{
    return make<EaseAction>(action, ease::bounceInOut);
}

} // namespace engine
