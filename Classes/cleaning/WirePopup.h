#pragma once
// The wire puzzle of the kitchen and the oven: a broken wire with three gaps, each closed by
// sliding a finger from one of its ends to the other while a shock buzzes. Three joins close
// the pop-up and finish the wire task; its close button gives up and resets it.
#include <array>
#include <functional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

struct WireSetup {
    std::vector<const char*> openLines;
    int handParkingEnd; // the end whose start parks the hint hand (1..6)
    const char* closeSound;
    bool parkHandAtClose;
};

class WirePopup {
public:
    // The pop-up with its wire, pieces and ends, the spark and the sparkle (z 103), and the
    // drag particle and hint hand on the scene.
    void build(engine::Layer* scene, engine::Sprite* popupDim, const WireSetup& setup);
    // The wire icon met its target: the pop-up grows in over 0.5 s.
    void open();
    bool isOpen() const { return open_; }
    // A touch start on the close button (screen space): gives up and resets.
    bool closeTaken(engine::Vec2 world);
    // A touch start on an end whose gap is still open: it is held, the shock buzzes.
    bool holdEnd(engine::Vec2 world, engine::Vec2 scenePoint);
    // Every move: the drag particle follows a held end, and reaching the gap's other end joins it.
    bool anyHeld() const;
    void dragTests(engine::Vec2 world, engine::Vec2 scenePoint);
    // Every touch end: the particle leaves, the shock stops, and the held end lets go.
    void letGo(engine::Vec2 scenePoint);
    void releaseEnds();
    void Wire_Reset();
    void random_spark();
    // Stops the shock loop for good (the scene is being left).
    void stopSounds();

    std::function<void()> onJoin;     // the scene's praise
    std::function<void()> onComplete; // three pieces joined: the scene's task, lines and particles
    std::function<void()> onClosed;   // the close button

    engine::Sprite* wirePopup = nullptr;
    engine::Sprite* wireCloseButton = nullptr;
    engine::Sprite* brokenWire = nullptr;
    std::array<engine::Sprite*, 3> wirePieces{};
    std::array<engine::Sprite*, 6> wireEnds{};
    engine::ParticleSystem* wireSpark = nullptr;
    engine::ParticleSystem* wireJoinSparkle = nullptr;
    engine::ParticleSystem* wireDragParticle = nullptr;
    engine::Sprite* wireHand = nullptr;
    int wireJoined = 0;
    int sparkIndex = 0;
    unsigned shockSoundId = 0;

private:
    void join(int started, int reached);
    void check();
    void stopShock();
    engine::Vec2 inPopup(engine::Vec2 world) const { return wirePopup->convertToNodeSpace(world); }
    engine::Layer* scene_ = nullptr;
    engine::Sprite* popupDim_ = nullptr;
    const WireSetup* setup_ = nullptr;
    bool open_ = false;
};

} // namespace plum
