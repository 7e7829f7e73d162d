#pragma once
// Level 3.
#include "phase/PhaseScene.h"

namespace plum {

class phase3 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase3> create();
    bool init() override;
};

} // namespace plum
