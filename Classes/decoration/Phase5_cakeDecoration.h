#pragma once
// Level 5: decorating a cake from the category tray. Brushes paint it, cream bags pipe a band
// round its top, fruit goes on its topping points and can be dragged off again, and a topper
// flies onto its front. Painted, creamed twice, fruited and topped, the level ends.
#include "decoration/CakeFruit.h"
#include "decoration/CakePainting.h"
#include "decoration/CakeTopper.h"
#include "decoration/ChefReactions.h"
#include "decoration/DecorationTray.h"
#include "phase/PhaseScene.h"

namespace plum {

class Phase5_cakeDecoration : public PhaseScene {
public:
    Phase5_cakeDecoration();
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase5_cakeDecoration> create();
    bool init() override;

    void startVocal(float dt) override;
    void Storyinit(float dt);
    void InitVocal(float dt);
    void lipanimation(float dt);
    void completelevel(float dt);
    void main_Menu_Action(engine::Ref* sender);
    void SubMenuAction(engine::Ref* sender);
    void appriciation(float dt);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Vec2 lastTouch;
    engine::Sprite* tableSprite = nullptr;
    engine::Sprite* plateSprite = nullptr;
    engine::Sprite* cakeSprite = nullptr;
    engine::Sprite* sideBoard = nullptr;
    int selectedItem = 0;
    int creamColour = 1;
    int cakeColoured = 0, creamStage = 0, creamDoneTwice = 0, fruitAdded = 0, topperAdded = 0;
    ChefReactions chef;
    DecorationTray tray;
    CakePainting painting;
    CakeFruit fruit;
    CakeTopper toppers;

protected:
    void afterStartLine() override;
    void beforeLeaving() override;

private:
    void addCake();
    void pictureCreamRow(bool logged);
};

} // namespace plum
