#pragma once
// Scenes and layers fill the design window.
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Handle<Layer> create();
    virtual bool init() { return true; }
    // The layer's own flags; a listener decides what the layer receives.
    void setKeypadEnabled(bool on) { keypad_ = on; }
    void setTouchEnabled(bool on) { touch_ = on; }
    bool isTouchEnabled() const { return touch_; }

private:
    bool keypad_ = false, touch_ = false;
};

class Scene : public Node {
public:
    Scene();
    static Handle<Scene> create();
};

// A new layer that has run its init(), or null when init() failed.
template <class T> Handle<T> createInitialised()
{
    auto layer = make<T>();
    return layer->init() ? layer : nullptr;
}

// A new scene holding a new, initialised layer of type T.
template <class T> Handle<Scene> sceneWith()
{
    auto scene = Scene::create();
    if (auto layer = createInitialised<T>())
        scene->addChild(layer);
    return scene;
}

} // namespace engine
