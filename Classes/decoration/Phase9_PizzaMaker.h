#pragma once
// Level 7: garnishing a pizza from the category tray. Categories 1 and 2 lay pieces that can
// be dragged about; categories 3 to 5 fly in one of three overlays. Once every category has
// been applied, the next touch end ends the level.
#include <array>

#include "decoration/ChefReactions.h"
#include "decoration/DecorationTray.h"
#include "decoration/PizzaOverlays.h"
#include "decoration/PizzaPieces.h"
#include "phase/PhaseScene.h"

namespace plum {

class Phase9_PizzaMaker : public PhaseScene {
public:
    Phase9_PizzaMaker();
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase9_PizzaMaker> create();
    bool init() override;

    void initAppriciation(float dt);
    void ToppingAppriciation();
    void MenuAction(engine::Ref* sender);
    void SubMenuAction(engine::Ref* sender);
    void changetool();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Vec2 lastTouch;
    std::array<engine::Vec2, 50> toppingPoints{}; // 1..17
    ParticleSetup* particleLayer = nullptr;
    engine::Sprite* tableSprite = nullptr;
    engine::Sprite* plateSprite = nullptr;
    engine::Sprite* pizzaSprite = nullptr;
    int selectedItem = 0;
    int itemTapCount = 0;
    std::array<int, 6> categoryDone{}; // 1..5
    ChefReactions chef;
    DecorationTray tray;
    PizzaPieces pieces;
    PizzaOverlays overlays;

protected:
    void afterStartLine() override;

private:
    void addFood();
    void applyPiece(int tag);
    void flyOverlay(int category, int tag);
    void checkCompletion();
};

} // namespace plum
