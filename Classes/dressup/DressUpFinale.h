#pragma once
// The end of the dress-up room: Menu and Share over the dressed chef. Share saves his
// picture without these buttons and hands it to the share sheet; Menu goes to the levels.
#include <vector>

#include "engine/input/Menu.h"
#include "engine/scene/Node.h"

namespace plum {

class ParticleSetup;

class DressUpFinale : public engine::Node {
public:
    struct Parts {
        engine::Node* layer;                      // the scene's layer: what the picture shows
        ParticleSetup* particles;                 // the glitter of the end, hidden for good at Share
        std::vector<engine::Node*> hiddenAtShare; // the boards and lists, hidden again before the picture
    };
    // Menu and Share, hidden; `parts` follow once the room has built them.
    static engine::Handle<DressUpFinale> create();

    // Shows Menu and Share, pulsing, with the glitter and the button sound.
    void show();
    // Menu (tag 1001) or Share (tag 1002); Share is refused for 1 s after the last one.
    void Finish_action(engine::Ref* sender);
    void share_active(float dt);

    Parts parts{};
    engine::Menu* finalMenu = nullptr;
    int shareLock = 0;

private:
    void Share();
};

} // namespace plum
