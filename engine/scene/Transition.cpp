/*
 * Holds the outgoing and the incoming scene during a swap and passes the life cycle on to both.
 * onEnter() starts the outgoing scene's exit and enters the incoming one; onExit() completes both
 * halves and turns input back on. finish() puts the two scenes in their end state and asks the
 * director for the replacement.
 */
#include "engine/scene/Transition.h"

#include <utility>

#include "engine/core/Memory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePictures.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Handle<Scene> incoming)
{
    Director& director = Director::instance();
    if (!incoming || incoming.get() == director.runningScene())
        return false;
    duration_ = duration;
    in_ = incoming;
    out_ = director.runningScene();
    // With no scene running, an empty one takes the outgoing place. It is entered here because
    // onExit() will later call its onExit() as for any other.
    if (!out_) {
        out_ = Scene::create();
        out_->onEnter();
    }
    return true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    Director::instance().events().setEnabled(false);
    if (out_)
        out_->onExitTransitionDidStart();
    if (in_)
        in_->onEnter();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    Director::instance().events().setEnabled(true);
    if (out_)
        out_->onExit();
    if (in_)
        in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    // When the director does not ask for cleanup, the outgoing scene keeps its actions and timers.
    if (out_ && Director::instance().isSendCleanupToScene())
        out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity)
{
    if (!isVisible())
        return;
    // Both scenes are drawn with this node's transform applied, the incoming one over the
    // outgoing.
    Affine world = parentToWorld * nodeToParentTransform();
    if (out_)
        out_->visit(renderer, world, parentOpacity);
    if (in_)
        in_->visit(renderer, world, parentOpacity);
    Scene::visit(renderer, parentToWorld, parentOpacity);
}

// What the incoming scene shows now is kept; what it shows later (a pop-up) decodes then.
void TransitionScene::letGoOfHidden(Renderer& renderer, const FramePictures& shown)
{
    // The exchange comes last, so the one chance is not used up by earlier frames in which the
    // outgoing scene is still visible.
    if (!isVisible() || !out_ || out_->isVisible() || std::exchange(outgoingLetGo_, true))
        return;
    bool ending = Director::instance().isSendCleanupToScene();
    FramePictures outgoing = FramePictures::ofEveryNode(*out_);
    // A picture that both scenes use, such as a common background, is in the shown set and stays
    // loaded.
    for (const Texture* texture : outgoing.pictures())
        if (!shown.pictureSet().count(texture)) {
            renderer.freeDeviceCopy(*texture, ending);
            texture->releasePixels();
        }
    giveBackFreedMemory();
}

void TransitionScene::finish()
{
    if (in_) {
        in_->setVisible(true);
        in_->setPosition(0, 0);
        in_->setScale(1.0f);
        in_->setRotation(0);
    }
    if (out_) {
        out_->setVisible(false);
        out_->setPosition(0, 0);
        out_->setScale(1.0f);
        out_->setRotation(0);
    }
    // The callback holds its own handle, so the incoming scene stays alive until the swap without
    // relying on this object's in_.
    Handle<Scene> incoming = in_;
    scheduleOnce(
        TimerKey("transition.finish"), [incoming](float) { Director::instance().replaceScene(incoming); }, 0);
}

} // namespace engine
