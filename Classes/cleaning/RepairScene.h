#pragma once
// What the kitchen and the oven share over the cleaning scene: the wire icon dragged onto
// its target opens the wire pop-up, any finger may then join the wire's ends, and a
// right-hand panel offers the choices.
#include "cleaning/ChoicePanel.h"
#include "cleaning/CleaningScene.h"
#include "cleaning/WirePopup.h"

namespace plum {

struct WireTool {
    int task;             // the wire's task number in this scene
    engine::Vec2 home;    // where its icon rests
    engine::Rect target;  // touched by the icon, the pop-up opens
    engine::Vec2 hitSize; // the spray's hit area is reset to this scale at every touch end
};

class RepairScene : public CleaningScene {
public:
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Every 2 s the broken wire sparks.
    void random_spark(float dt);
    bool popupOpen() const { return board.isOpen() || wire.isOpen(); }

    engine::Sprite* hitArea = nullptr;
    engine::Sprite* wireMarker = nullptr;
    WirePopup wire;
    ChoicePanel panel;

protected:
    void useWireTool(const WireTool& tool) { wireTool_ = &tool; }
    // The tool in hand follows one move; the release of a tool in hand.
    virtual void moveTool() = 0;
    virtual void releaseTool() = 0;
    // The wire icon follows the finger 80 above it; on its target the pop-up opens and the
    // icon goes home.
    void dragWire();
    // The wire icon let go short of its target.
    void wireHome();

private:
    const WireTool* wireTool_ = nullptr;
};

} // namespace plum
