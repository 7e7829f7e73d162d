#pragma once
// Level 4.
#include "phase/PhaseScene.h"

namespace plum {

class Phase4_fruitCuttiing : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase4_fruitCuttiing> create();
    bool init() override;
};

} // namespace plum
