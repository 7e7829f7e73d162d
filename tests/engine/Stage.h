#pragma once
// A clean director for each test: a running scene on a stepped clock.
#include "engine/scene/Director.h"

namespace test {

struct Stage {
    Stage()
    {
        engine::Director::instance().end();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().step(0);
    }
    ~Stage() { engine::Director::instance().end(); }
    // Steps whole frames of 1/60 s.
    void wait(double seconds)
    {
        long frames = static_cast<long>(seconds * 60 + 0.5);
        for (long i = 0; i < frames; ++i)
            engine::Director::instance().step(1.0 / 60);
    }
    engine::Handle<engine::Scene> scene;
};

} // namespace test
