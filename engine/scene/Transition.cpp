#include "engine/scene/Transition.h"

#include <unordered_set>
#include <utility>
#include <vector>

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
        letGoOfOutgoing();
    Affine world = parentToWorld * nodeToParentTransform();
    for (const auto& scene : {out_, in_})
        if (scene)
            scene->startDecoding(renderer, world, parentOpacity);
    Scene::startDecoding(renderer, parentToWorld, parentOpacity);
}

void TransitionScene::letGoOfOutgoing() const
{
    std::vector<const Texture*> kept, outgoing;
    if (in_)
        in_->listPictures(kept);
    Scene::listPictures(kept); // the transition's own
    out_->listPictures(outgoing);
    std::unordered_set<const Texture*> keep(kept.begin(), kept.end());
    Renderer* device = Renderer::device();
    bool ending = Director::instance().isSendCleanupToScene();
    for (const Texture* texture : outgoing)
        if (!keep.count(texture)) {
            if (device)
                device->freeDeviceCopy(*texture, ending);
            texture->releasePixels();
        }
    if (ImageCodec::instance().giveBack)
        ImageCodec::instance().giveBack();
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
