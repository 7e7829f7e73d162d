#include "engine/scene/Director.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/core/Memory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FramePictures.h"
#include "engine/scene/Transition.h"

namespace engine {

Director& Director::instance()
{
    static Director director;
    return director;
}

Director::Director() : scheduler_(actions_) {}

void Director::runWithScene(Handle<Scene> scene) { pushScene(scene); }

void Director::pushScene(Handle<Scene> scene)
{
    if (!scene)
        return;
    sendCleanup_ = false;
    stack_.push_back(scene);
    next_ = scene;
    if (afterPushOrPop)
        afterPushOrPop(scene.get());
}

void Director::replaceScene(Handle<Scene> scene)
{
    if (!scene)
        return;
    if (!running_ && !next_) {
        runWithScene(scene);
        return;
    }
    if (scene == next_)
        return;
    if (next_) {
        if (next_->isRunning())
            next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    sendCleanup_ = true;
    if (stack_.empty())
        stack_.push_back(scene);
    else
        stack_.back() = scene;
    next_ = scene;
    if (afterReplace)
        afterReplace(scene.get());
}

void Director::setNextScene()
{
    bool runningIsTransition = dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next_.get()) != nullptr;
    Handle<Scene> old = running_;
    if (!nextIsTransition && old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_)
            old->cleanup();
    }
    running_ = next_;
    next_ = nullptr;
    if (!runningIsTransition && running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
    old = nullptr;
    // What the old scene alone held can go now.
    if (!nextIsTransition) {
        TextureCache::instance().removeUnusedTextures();
        releaseUnshown_ = true;
    }
}

void Director::step(double dt)
{
    dt = std::clamp(dt, 0.0, kMaxStep);
    time_ += dt;
    ++frames_;
    if (!paused_)
        scheduler_.update(static_cast<float>(dt));
    if (next_)
        setNextScene();
}

FramePictures Director::prepare(Node& scene, Renderer& renderer)
{
    FramePictures shown(scene, renderer);
    if (auto* fade = dynamic_cast<TransitionScene*>(&scene))
        fade->letGoOfHidden(renderer, shown);
    shown.decodeAhead();
    return shown;
}

void Director::draw(Renderer& renderer)
{
    std::optional<FramePictures> shown;
    if (running_) {
        shown.emplace(prepare(*running_, renderer));
        renderer.afterUpload = [&] { shown->handOverHeldBack(); }; // as uploads make room
        running_->visit(renderer, Affine::identity(), 1.0f);
    }
    renderer.flush(); // uploads the last batch's pictures
    renderer.afterUpload = nullptr;
    // Pixels decoded ahead that this frame did not upload, wherever they were asked for, go
    // after a while (Texture::agePixelsAhead).
    Texture::agePixelsAhead();
    // A new scene has been shown once: the pixels of the pictures it does not show go (most
    // are never shown; the others decode again when they are). One it shows and did not draw
    // (under a fade's veil) keeps them for a while, above.
    if (std::exchange(releaseUnshown_, false)) {
        TextureCache::instance().releasePixels(shown ? shown->pictureSet() : std::unordered_set<const Texture*>{});
        giveBackFreedMemory();
    }
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::end()
{
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    if (next_)
        next_->cleanup();
    running_ = nullptr;
    next_ = nullptr;
    stack_.clear();
    scheduler_.clear();
    actions_.clear();
    events_.clear();
    paused_ = false;
    time_ = 0;
    frames_ = 0;
}

} // namespace engine
