#pragma once
// Level 6.
#include "phase/PhaseScene.h"

namespace plum {

class phase7 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase7> create();
    bool init() override;
};

} // namespace plum
