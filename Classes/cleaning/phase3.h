#pragma once
// Level 3: the dirty kitchen is wiped, sprayed and mopped, its wiring mended in the wire
// pop-up and a new stove chosen from the right-hand panel. Its tasks, as its icons from the
// top: napkin, spray, floor cleaner, wire, stove.
#include <array>

#include "cleaning/KitchenStoves.h"
#include "cleaning/KitchenWipes.h"
#include "cleaning/RepairScene.h"

namespace plum {

class phase3 : public RepairScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase3> create();
    bool init() override;
    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    void tool_vocal(float dt);
    void random_Tool_Appreciation();
    void panel_action();
    void panel_hide();

    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, 6> hintBanners{};
    engine::Sprite* napkinInHand = nullptr;
    engine::Sprite* floorCleanerInHand = nullptr;
    engine::Sprite* napkinHitArea = nullptr;
    engine::Sprite* oldStove = nullptr;
    std::array<engine::Sprite*, 4> napkinSpots{}, floorStains{}, napkinMarkers{}, floorMarkers{};
    std::array<engine::Sprite*, 3> spraySpots{}, sprayMarkers{};
    std::array<engine::Sprite*, 6> stoveThumbs{}, stovePictures{};
    std::array<engine::ParticleSystem*, 3> burnerFlames{};
    engine::ParticleSystem* taskDoneBurst = nullptr;
    engine::ParticleSystem* spotBurst = nullptr;
    KitchenWipes wipes{*this};
    KitchenStoves stoves{*this};

    int lastToolLine = 0, lastWireLine = 0;

    // A task done: its line, its burst on the board's thumb, its tool home with a wiggle.
    void taskFinished(int task, engine::Node* tool);

protected:
    bool dragInHand() const override { return selectedTool >= 1 && selectedTool <= 4; }
    bool finishReady() const override { return stoves.quiet(); }
    void stopLoopsAtFinish() override { stoves.stopGas(true); } // stopped with the rest
    void moveTool() override;
    void releaseTool() override;

private:
    void buildTools();
    void buildTargets();
    void buildPanel();
    void buildWire();
    bool pickGate(int task) const;
    void pick(int task);
    void routeBegan(engine::Touch* touch);
};

} // namespace plum
