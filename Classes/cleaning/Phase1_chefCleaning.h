#pragma once
// Level 1: the chef is cleaned up with five tools (napkin, needle, spray, cap, spoon) from
// the shelf on the left, while a checklist board keeps count.
#include <array>

#include "cleaning/CapList.h"
#include "cleaning/ChefNeedle.h"
#include "cleaning/ChefSpoon.h"
#include "cleaning/ChefVoice.h"
#include "cleaning/ChefWipes.h"
#include "cleaning/CleaningScene.h"
#include "cleaning/SewingPopup.h"

namespace plum {

class Phase1_chefCleaning : public CleaningScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase1_chefCleaning> create();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Where each tool's icon rests on the shelf, by task; 6 is the needle's reel.
    static constexpr engine::Vec2 kIconAt[7] = {{}, {75, 640}, {87, 545}, {65, 450}, {75, 320}, {70, 180}, {50, 550}};

    // A task done: its line, its burst on the board's thumb, its tool back to the shelf.
    void taskFinished(int task, engine::Node* tool, float delay);
    // A point of `space` (the chef's head or body) in this layer.
    engine::Vec2 fromChef(engine::Node* space, engine::Vec2 p) const;

    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* needleReel = nullptr; // the second needle picture: the needle's cooldown
    std::array<engine::Sprite*, 6> hintBanners{};
    engine::Sprite* napkinInHand = nullptr;
    engine::Sprite* spoonInHand = nullptr;
    engine::Sprite* hitArea = nullptr;
    engine::Sprite* napkinHitArea = nullptr;
    std::array<GxSkeletonSprite*, 2> napkinSpots{};
    std::array<engine::Sprite*, 2> spraySpots{};
    std::array<engine::Sprite*, 3> faceCreams{}, spoonCreams{}, dishCreams{};
    engine::Sprite* dish = nullptr;
    engine::Sprite* dishArea = nullptr;
    std::array<engine::Sprite*, 2> brokenButtons{};
    std::array<engine::Sprite*, 5> napkinMarkers{}, sprayMarkers{}, spoonMarkers{}, buttonMarkers{};
    engine::ParticleSystem* spotBurst = nullptr;
    engine::ParticleSystem* taskDoneBurst = nullptr;
    engine::Sprite* chefBody = nullptr;
    engine::SkeletonNode* chefSkeleton = nullptr;
    SewingPopup* sewing = nullptr;
    CapList caps;
    ChefVoice voice;
    ChefWipes wipes{*this};
    ChefNeedle needle{*this};
    ChefSpoon spoon{*this};

protected:
    bool dragInHand() const override;

private:
    void buildTools();
    void buildTargets();
    void buildChef();
    void buildSewing();
    void logTouchBegan() const;
    bool routePicks(engine::Touch* touch);
    void pick(int task);
    void releaseTool();
};

} // namespace plum
