#pragma once
// A scene that stands between two others while they swap. Input is off while it runs, and
// both scenes keep running; it draws them itself, under its own children. Once it hides the
// outgoing scene, that scene's pictures which the incoming one does not show now (those its
// nodes draw and those they hold, such as an animation's other frames) leave the device, and
// their pixels go, before the incoming scene's pictures decode, so that the two scenes'
// pictures are not held side by side. The outgoing scene's canvases go too when it is to be
// cleaned up.
#include "engine/scene/Layer.h"

namespace engine {

class FramePictures;

class TransitionScene : public Scene {
public:
    // False when the incoming scene is missing or already the running one.
    bool initWithDuration(float duration, Handle<Scene> incoming);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity) override;
    // Called before each frame is drawn with what it will draw (`shown`): the first time the
    // outgoing scene is hidden, the renderer frees its copies of that scene's pictures not
    // shown, and their pixels go.
    void letGoOfHidden(Renderer& renderer, const FramePictures& shown);
    // The incoming scene shows at (0, 0), scale 1, rotation 0; it replaces the transition
    // on the next frame.
    void finish();

    float duration() const { return duration_; }

protected:
    Handle<Scene> in_, out_;
    float duration_ = 0;

private:
    bool outgoingLetGo_ = false;
};

} // namespace engine
