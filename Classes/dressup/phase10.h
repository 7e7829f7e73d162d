#pragma once
// Level 8.
#include "phase/PhaseScene.h"

namespace plum {

class phase10 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase10> create();
    bool init() override;
};

} // namespace plum
