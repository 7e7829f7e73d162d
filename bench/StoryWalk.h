#pragma once
// The whole story in one run of the game, as a child might play it: the title, the level
// select, then every level in turn with a few touches of its own while it is played (a tool
// scrubbing, the basket chasing fruit, a blade slicing), on by the level's arrow, the
// winner's picture saved, and back by the back key to the title. Every frame goes through
// the caller's hook, which steps the game and may time or draw it.
#include <functional>
#include <string>

#include "tools/Harness.h"

namespace bench {

class StoryWalk {
public:
    // One frame: `playing` names what is being played (empty in between); the hook runs
    // `input`, the frame's touches, then steps the game one frame.
    using Frame = std::function<void(const std::string& playing, const std::function<void()>& input)>;

    StoryWalk(plum::Harness& game, Frame frame);

    // One story, from the launch or the title to the title again. False, with
    // the reason in `error`, when a scene did not come.
    bool play();
    std::string error;

    // What the scenes' own plays are made of, in seconds and screen design units.
    void wait(double seconds);
    void tap(float x, float y);
    void down(float x, float y);
    void up(float x, float y);
    // `frames` frames named `what`; `input(i)` gives the touches of frame i.
    void playing(const std::string& what, int frames, const std::function<void(int)>& input);
    // Waits for the scene (at most `limit` seconds), then `settle` seconds more.
    bool arrive(const std::string& scene, double limit, double settle);
    plum::Harness& game;

private:
    void frame(const std::function<void()>& input);
    Frame frame_;
    std::string playing_;
};

// The label under which the cake's play makes 200-unit brush moves, one a frame.
inline const std::string kPaintMove = "a 200-unit paint move";

} // namespace bench
