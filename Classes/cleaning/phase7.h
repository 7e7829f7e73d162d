#pragma once
// Level 6: the burning, dirty oven is put out with the extinguisher, sprayed clean, its wire
// mended in the wire pop-up, and given a new model and a pattern from the right-hand panel.
#include <array>

#include "cleaning/ChoicePanel.h"
#include "cleaning/NoticeBoard.h"
#include "cleaning/OvenChoices.h"
#include "cleaning/OvenFire.h"
#include "cleaning/SprayLoop.h"
#include "cleaning/WirePopup.h"
#include "engine/input/Menu.h"
#include "phase/PhaseScene.h"

namespace plum {

class phase7 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase7> create();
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
    void panel_action();
    void panel_action1();
    void Hide_panel();
    void Menu_Action1(engine::Ref* sender);
    void Menu_Action2(engine::Ref* sender);
    bool popupOpen() const { return board.isOpen() || wire.isOpen(); }

    std::array<engine::Sprite*, 6> icons{}; // by task: spray, wire, pattern, oven model, extinguisher
    std::array<engine::Sprite*, 4> hintBanners{};
    std::array<engine::Sprite*, 7> hintMarkers{};
    std::array<engine::Sprite*, 4> dirtSpots{};
    engine::Sprite* oven = nullptr;
    engine::Sprite* ovenWire = nullptr;
    engine::Sprite* patternOverlay = nullptr;
    engine::Sprite* sprayInHand = nullptr;
    engine::Sprite* extinguisherInHand = nullptr;
    engine::Sprite* hitArea = nullptr;
    engine::ParticleSystem* fireParticle = nullptr;
    engine::ParticleSystem* spotBurst = nullptr;
    engine::ParticleSystem* sprayDoneBurst = nullptr;
    engine::ParticleSystem* modelSparkle = nullptr;
    engine::ParticleSystem* patternSparkle = nullptr;
    std::array<engine::MenuItemImage*, 6> ovenModelButtons{}, patternButtons{};
    std::array<engine::Menu*, 6> ovenModelMenus{}, patternMenus{};
    std::array<engine::Sprite*, 6> ovenModelPictures{}, patternPictures{};
    NoticeBoard board;
    WirePopup wire;
    ChoicePanel panel;
    SprayLoop sprayLoop;
    OvenFire fire{*this};
    OvenChoices choices{*this};

    int selectedTool = 0;
    std::array<bool, 6> taskDone{};
    int sprayCleared = 0, spraySilenced = 0;
    unsigned toolSoundId = 0;
    int lastPulse = 0, lastToolLine = 0;

private:
    void buildTools();
    void buildOven();
    void buildChoices();
    void buildWire();
    bool pickGate(int task) const;
    void routeBegan(engine::Touch* touch);
    void pick(int task);
    void dragSpray();
    void dragWire();
    void releaseTool();
};

} // namespace plum
