#pragma once
// The frame every phase shares: analytics, the settings panel, particle layers, background,
// window and curtain, arrows, the story pop-up with its two voice lines, the back key and
// the touch listener. A phase's init() calls the steps in the order its own layout needs;
// what differs between phases is the PhaseSetup table.
#include <optional>
#include <vector>

#include "engine/input/Menu.h"
#include "phase/ParticleSetup.h"
#include "phase/SettingPanel.h"
#include "services/Navigation.h"

namespace plum {

struct PhaseSetup {
    int level;
    const char* className;
    const char* background;
    const char* storyPicture;
    const char* storyLine;
    const char* startLine;
    bool stopEffectsBeforeStory = false;
    std::optional<engine::Vec2> window; // the curtain hangs 11 above it
    SettingPanel** panelSlot = nullptr;
    int panelZ = 500;
    int particleLayers = 1;
    int particleZ = 200;
    std::optional<engine::Vec2> backArrow;
    std::optional<engine::Vec2> nextArrow;
    bool storyOffset = true;              // the dress-up phase's story pop-up has no I5_Height offsets
    const char* overBackground = nullptr; // a second picture laid over the background
    bool raised = false;                  // the whole layer moved up by I5_Height
    float panelDrop = 0;                  // the settings panel lowered by this much
    const char* initLog = nullptr;        // a debug line written just after the screen name
};

class PhaseScene : public engine::Layer {
public:
    // Steps 1 to 5 of the frame: layer, key listener, analytics, keypad timer, home pop-up
    // off. False only when the layer cannot be made.
    bool beginFrame(const PhaseSetup& setup);
    void writeRunningView();
    void addSettingPanel();
    void addParticleLayers();
    void scheduleStory();
    engine::Sprite* addBackground(const char* file);
    void addWindowAndCurtain();
    void addArrows();
    // The last steps: story pop-up and touch listener.
    void endFrame();
    // The middle steps in the order most phases use.
    void buildStandardFrame();

    void setkeyPadOn(float dt);
    void Storyvocal(float dt);
    virtual void startVocal(float dt);
    virtual void onKeyReleased(int code, engine::Event* event);
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    engine::Menu* storyMenu = nullptr;
    engine::MenuItemImage* storyItem = nullptr;
    engine::Sprite* backArrow = nullptr;
    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* window = nullptr;
    engine::Sprite* curtain = nullptr;
    std::vector<ParticleSetup*> particleLayers;
    engine::Vec2 touchLocation;

protected:
    // The arrow taps of the phase's touch-began handler: true when the arrow took it.
    bool tapBackArrow(engine::Vec2 point);
    bool tapNextArrow(engine::Vec2 point);
    // What a phase does before an arrow or the home item leaves it.
    virtual void beforeLeaving() {}
    // What follows the start line in the same call.
    virtual void afterStartLine() {}
    // The story pop-up shrinks and parks; the start line is played.
    void dismissStory();
    engine::Vec2 toLayer(engine::Touch* touch) const;
    const PhaseSetup& setup() const { return *setup_; }

private:
    bool tapArrow(engine::Sprite* arrow, engine::Vec2 point, Place target);
    const PhaseSetup* setup_ = nullptr;
};

} // namespace plum
