#pragma once
// The close-up in which a broken button is sewn: four strokes round the square of holes,
// one touch each, with a hand tracing the stroke to draw next. The phase routes its touches
// here while it is open and hears of each stroke and of the finished button.
#include <array>
#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

class SewingPopup : public engine::Layer {
public:
    static engine::Handle<SewingPopup> create();
    bool init() override;

    // The needle met a broken button's marker: grows in over 0.5 s.
    void open();
    // The close area at a touch start: shrinks, and 1.0 s later everything is reset.
    bool closeTaken(engine::Vec2 point);
    // A touch start in the current stroke's start square.
    void strokeStart(engine::Vec2 point);
    // A move: the stroke is finished when the finger reaches its end square.
    void strokeMove(engine::Vec2 point);
    // A touch end with no tool: the started stitch goes back to idle.
    void abandonStroke();
    void showButtonHandIndication();
    void Reset_btn(float dt);

    // What the phase does after strokes 1 to 3, and when the fourth finishes the button.
    std::function<void()> onStroke;
    std::function<void()> onButtonFinished;

    int sewingOpen = 0;
    int sewingStage = 0;
    engine::Sprite* closeArea = nullptr;
    engine::Sprite* hand = nullptr;
    std::array<engine::Sprite*, 4> stitches{};

private:
    engine::Vec2 corner(int stage, bool end) const;
    void finishButton();
};

} // namespace plum
