#pragma once
// The whole game without a window, on a stepped clock: what the script driver and the game
// tests play with. Touches are in screen design units, origin bottom-left.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

namespace plum {

struct HarnessOptions {
    std::string dataDir;   // the writable folder; empty: a new temporary one
    std::string assetsDir; // empty: the game's own assets
    uint64_t seed = 1;
    std::string language = "en";
    bool drawing = true; // make an offscreen renderer for shots and render textures
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Frames of 1/60 s, without drawing the screen.
    void wait(double seconds);
    void frame();
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    void cancel(int finger = 0);
    void tap(float x, float y, int finger = 0);
    void key(int code);
    void background();
    void foreground();
    // A callback from the Java side by its short name ("ScaleMyView", "saveShareCallback").
    bool java(const std::string& name, const std::string& text);

    double time() const;
    // The class of the running scene's layer, or "TransitionRoundFade" while one runs.
    std::string sceneName() const;
    std::vector<engine::TraceEvent> takeEvents();
    nlohmann::json nodes() const;
    // Draws the screen and saves it as a 768 x 1024 PNG. Gives the digest of its pixels
    // (pictureDigest), or nothing when it cannot.
    std::optional<std::string> shot(const std::string& path);
    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
    bool ownsDataDir_ = false;
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
};

// The events as the driver prints them.
nlohmann::json eventsToJson(const std::vector<engine::TraceEvent>& events);
// Where the game's assets are when nobody says.
std::string defaultAssetsDir();

} // namespace plum
