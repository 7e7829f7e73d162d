#pragma once
// Level 7.
#include "phase/PhaseScene.h"

namespace plum {

class Phase9_PizzaMaker : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase9_PizzaMaker> create();
    bool init() override;
};

} // namespace plum
