/*
 * Sizes layers and scenes to the director's design window as it stands when they are built; a
 * later setDesignSize leaves existing ones at their old size.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

Handle<Layer> Layer::create() { return make<Layer>(); }

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

Handle<Scene> Scene::create() { return make<Scene>(); }

} // namespace engine
