#pragma once
// Level 6: the burning, dirty oven is put out with the extinguisher, sprayed clean, its wire
// mended in the wire pop-up, and given a new model and a pattern from the right-hand panel.
// Its tasks, as its icons from the top: spray, wire, pattern, oven model, extinguisher.
#include <array>

#include "cleaning/OvenChoices.h"
#include "cleaning/OvenFire.h"
#include "cleaning/OvenSpray.h"
#include "cleaning/RepairScene.h"
#include "engine/input/Menu.h"

namespace plum {

class phase7 : public RepairScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase7> create();
    bool init() override;
    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    void tool_vocal(float dt);
    void panel_action();
    void panel_action1();
    void Hide_panel();
    void Menu_Action1(engine::Ref* sender);
    void Menu_Action2(engine::Ref* sender);

    std::array<engine::Sprite*, 4> hintBanners{};
    std::array<engine::Sprite*, 7> hintMarkers{};
    std::array<engine::Sprite*, 4> dirtSpots{};
    engine::Sprite* oven = nullptr;
    engine::Sprite* ovenWire = nullptr;
    engine::Sprite* patternOverlay = nullptr;
    engine::Sprite* extinguisherInHand = nullptr;
    engine::ParticleSystem* fireParticle = nullptr;
    engine::ParticleSystem* spotBurst = nullptr;
    engine::ParticleSystem* sprayDoneBurst = nullptr;
    engine::ParticleSystem* modelSparkle = nullptr;
    engine::ParticleSystem* patternSparkle = nullptr;
    std::array<engine::MenuItemImage*, 6> ovenModelButtons{}, patternButtons{};
    std::array<engine::Menu*, 6> ovenModelMenus{}, patternMenus{};
    std::array<engine::Sprite*, 6> ovenModelPictures{}, patternPictures{};
    OvenFire fire{*this};
    OvenChoices choices{*this};
    OvenSpray spray{*this};

    unsigned toolSoundId = 0;
    int lastToolLine = 0;

protected:
    bool dragInHand() const override { return selectedTool == 1 || selectedTool == 2 || selectedTool == 5; }
    void stopLoopsAtFinish() override { fire.stopHiss(true); }
    void moveTool() override;
    void releaseTool() override;

private:
    void buildTools();
    void buildOven();
    void buildWire();
    bool pickGate(int task) const;
    void routeBegan(engine::Touch* touch);
    void pick(int task);
};

} // namespace plum
