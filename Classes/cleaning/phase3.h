#pragma once
// Level 3: the dirty kitchen is wiped, sprayed and mopped, its wiring mended in the wire
// pop-up and a new stove chosen from the right-hand panel.
#include <array>

#include "cleaning/ChoicePanel.h"
#include "cleaning/KitchenStoves.h"
#include "cleaning/KitchenWipes.h"
#include "cleaning/NoticeBoard.h"
#include "cleaning/SprayLoop.h"
#include "cleaning/WirePopup.h"
#include "phase/PhaseScene.h"

namespace plum {

class phase3 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase3> create();
    bool init() override;
    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void Random_effect(float dt);
    void Final_chekc(float dt);
    void random_spark(float dt);
    void Spray_animation_move(float dt);
    void spray_action();
    void tool_vocal(float dt);
    void random_Tool_Appreciation();
    void panel_action();
    void panel_hide();
    bool popupOpen() const { return board.isOpen() || wire.isOpen(); }

    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, 6> icons{}; // by task: napkin, spray, floor cleaner, wire, stove
    std::array<engine::Sprite*, 6> hintBanners{};
    engine::Sprite* napkinInHand = nullptr;
    engine::Sprite* sprayInHand = nullptr;
    engine::Sprite* floorCleanerInHand = nullptr;
    engine::Sprite* hitArea = nullptr;
    engine::Sprite* napkinHitArea = nullptr;
    engine::Sprite* oldStove = nullptr;
    std::array<engine::Sprite*, 4> napkinSpots{}, floorStains{}, napkinMarkers{}, floorMarkers{};
    std::array<engine::Sprite*, 3> spraySpots{}, sprayMarkers{};
    engine::Sprite* wireMarker = nullptr;
    std::array<engine::Sprite*, 6> stoveThumbs{}, stovePictures{};
    std::array<engine::ParticleSystem*, 3> burnerFlames{};
    engine::ParticleSystem* taskDoneBurst = nullptr;
    engine::ParticleSystem* spotBurst = nullptr;
    NoticeBoard board;
    WirePopup wire;
    ChoicePanel panel;
    SprayLoop sprayLoop;
    KitchenWipes wipes{*this};
    KitchenStoves stoves{*this};

    int selectedTool = 0;
    std::array<bool, 6> taskDone{};
    int spraySilenced = 0;
    int lastPulse = 0, lastToolLine = 0, lastWireLine = 0;

    // A task done: its line, its burst on the board's thumb, its tool home with a wiggle.
    void taskFinished(int task, engine::Node* tool);

private:
    void buildTools();
    void buildTargets();
    void buildPanel();
    void buildWire();
    bool pickGate(int task) const;
    void pick(int task);
    void routeBegan(engine::Touch* touch);
    void dragWire();
    void releaseTool();
};

} // namespace plum
