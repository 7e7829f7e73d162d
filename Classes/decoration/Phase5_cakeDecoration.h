#pragma once
// Level 5.
#include "phase/PhaseScene.h"

namespace plum {

class Phase5_cakeDecoration : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase5_cakeDecoration> create();
    bool init() override;
};

} // namespace plum
