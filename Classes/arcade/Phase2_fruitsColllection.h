#pragma once
// Level 2.
#include "phase/PhaseScene.h"

namespace plum {

class Phase2_fruitsColllection : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase2_fruitsColllection> create();
    bool init() override;
};

} // namespace plum
