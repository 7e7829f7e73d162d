#pragma once
// Level 1.
#include "phase/PhaseScene.h"

namespace plum {

class Phase1_chefCleaning : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase1_chefCleaning> create();
    bool init() override;
};

} // namespace plum
