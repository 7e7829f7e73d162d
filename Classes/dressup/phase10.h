#pragma once
// Level 8: the winner is dressed up. Tobi stands in the middle of the room; six category
// icons on the left open six wardrobe lists on the right; Done ends the dressing with Menu
// and Share, which saves a picture of the dressed chef and hands it to the share sheet.
#include <array>

#include "dressup/ChefLife.h"
#include "dressup/DressUpFinale.h"
#include "dressup/Outfit.h"
#include "dressup/WardrobeList.h"
#include "dressup/WardrobePager.h"
#include "phase/PhaseScene.h"

namespace plum {

class phase10 : public PhaseScene {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<phase10> create();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The list builders, in the order init calls them: cap, shirt, pants, bow, apron, coat.
    void CapScroll() { buildList(Cap); }
    void ShirtScroll() { buildList(Shirt); }
    void PentScroll() { buildList(Pants); }
    void CoatScroll() { buildList(Coat); }
    void AppronScroll() { buildList(Apron); }
    void BowScroll() { buildList(Bow); }
    // The thumbnail callbacks; the sender's tag less 1000 is the item.
    void Menu_Action1(engine::Ref* sender) { thumbnailTapped(Cap, sender); }
    void Menu_Action2(engine::Ref* sender) { thumbnailTapped(Shirt, sender); }
    void Menu_Action3(engine::Ref* sender) { thumbnailTapped(Pants, sender); }
    void Menu_Action4(engine::Ref* sender) { thumbnailTapped(Coat, sender); }
    void Menu_Action5(engine::Ref* sender) { thumbnailTapped(Apron, sender); }
    void Menu_Action6(engine::Ref* sender) { thumbnailTapped(Bow, sender); }
    void funNext(engine::Ref* sender);
    void funPrev(engine::Ref* sender);

    void Scroll_once(float dt);
    void Done(float dt);
    void Touch_active(float dt);
    void hideallscroll();
    void Stop_effects();

    engine::Vec2 lastTouch;
    int touchLock = 0;
    std::array<unsigned char, kCategoryCount> categoryChosen{};

    engine::Sprite* dummyBoard = nullptr;
    engine::Sprite* iconPanel = nullptr;
    engine::Sprite* listPanel = nullptr;
    WardrobePager pager;
    engine::ParticleSystem* itemSparkle = nullptr;
    engine::ParticleSystem* bowSparkle = nullptr;
    engine::Sprite* doneButton = nullptr;
    std::array<engine::Sprite*, kCategoryCount> categoryIcon{};
    engine::Sprite* chefBody = nullptr;
    engine::Sprite* defaultShirt = nullptr;
    engine::Sprite* defaultPants = nullptr;
    engine::SkeletonNode* chefSkeleton = nullptr;
    DressUpFinale* finale = nullptr; // Menu, Share and the saved picture
    std::array<WardrobeList*, kCategoryCount> wardrobeList{};
    Outfit outfit;
    ChefLife* chef = nullptr;

protected:
    void beforeLeaving() override;

private:
    void addBoards();
    void addSparkles();
    void addIcons();
    void addChef();
    void addFinalMenu();
    void addWardrobe();

    bool tapIcon(Category c);
    void openList(Category c);
    void tapBack();
    void showFinalScreen();
    void buildList(Category c);
    void thumbnailTapped(Category c, engine::Ref* sender);
    WardrobeList* shownList() const;

    bool listOpened_ = false; // an icon opened a list: the start-up opening is not wanted
    bool finished_ = false;   // the final screen shows
};

} // namespace plum
