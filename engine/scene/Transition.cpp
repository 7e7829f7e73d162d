#include "engine/scene/Transition.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Handle<Scene> incoming)
{
    Director& director = Director::instance();
    if (!incoming || incoming.get() == director.runningScene())
        return false;
    duration_ = duration;
    in_ = incoming;
    out_ = director.runningScene();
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
    if (out_ && Director::instance().isSendCleanupToScene())
        out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity)
{
    if (!isVisible())
        return;
    Affine world = parentToWorld * nodeToParentTransform();
    if (out_)
        out_->visit(renderer, world, parentOpacity);
    if (in_)
        in_->visit(renderer, world, parentOpacity);
    Scene::visit(renderer, parentToWorld, parentOpacity);
}

void TransitionScene::startDecoding(const Renderer& renderer, const Affine& parentToWorld, float parentOpacity) const
{
    if (!isVisible())
        return;
    if (out_ && !out_->isVisible() && !std::exchange(outgoingLetGo_, true))
        letGoOfOutgoing(renderer, parentToWorld);
    Scene::startDecoding(renderer, parentToWorld, parentOpacity);
}

void TransitionScene::forEachShownPicture(const Renderer& renderer, const Affine& parentToWorld, float parentOpacity,
                                          const PictureFn& fn) const
{
    if (!isVisible())
        return;
    Affine world = parentToWorld * nodeToParentTransform();
    for (const auto& scene : {out_, in_})
        if (scene)
            scene->forEachShownPicture(renderer, world, parentOpacity, fn);
    Scene::forEachShownPicture(renderer, parentToWorld, parentOpacity, fn);
}

// What the incoming scene shows now is kept; what it shows later (a pop-up) decodes then.
void TransitionScene::letGoOfOutgoing(const Renderer& renderer, const Affine& parentToWorld) const
{
    std::unordered_set<const Texture*> keep;
    forEachShownPicture(renderer, parentToWorld, 1.0f, [&](const Texture& texture) { keep.insert(&texture); });
    std::vector<const Texture*> outgoing;
    out_->listPictures(outgoing);
    Renderer* device = Renderer::device();
    bool ending = Director::instance().isSendCleanupToScene();
    for (const Texture* texture : outgoing)
        if (!keep.count(texture)) {
            if (device)
                device->freeDeviceCopy(*texture, ending);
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
    Handle<Scene> incoming = in_;
    scheduleOnce(
        TimerKey("transition.finish"), [incoming](float) { Director::instance().replaceScene(incoming); }, 0);
}

} // namespace engine
