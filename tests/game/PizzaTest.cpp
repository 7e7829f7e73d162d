#include <gtest/gtest.h>

#include "PizzaPlay.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "services/Globals.h"

using plum::Phase9_PizzaMaker;
using test::Player;
using test::tapLayer;

using test::pizza::kCategoryX;
using test::pizza::kCategoryY;

namespace {

// The pictures asked for and not had (sounds come from elsewhere and are listed apart).
std::string missingPictures(const Player& p)
{
    std::string out;
    for (auto& e : p.named("missing", ""))
        if (e.name.ends_with(".png"))
            out += e.name + " ";
    return out;
}

// The sparkle of an item tap: one of three, picked at random.
int sparkles(const Player& p)
{
    return p.count("effect", "vegetable sparkle 1.mp3") + p.count("effect", "vegetable sparkle 2.mp3") +
           p.count("effect", "vegetable sparkle 3.mp3");
}

struct Pizza {
    Player p;
    Phase9_PizzaMaker* level = nullptr;
    Pizza() { level = test::openLevel<Phase9_PizzaMaker>(p, plum::Place::Level7); }
    void category(int k)
    {
        tapLayer(p, kCategoryX, kCategoryY[k]);
        p.wait(1.1); // the panel's slide, if any
    }
    void item(int j) { test::pizza::item(p, j); }
    void drag(engine::Vec2 from, engine::Vec2 to, int finger = 0)
    {
        p.game.down(from.x, from.y + test::kRaise, finger);
        p.game.move((from.x + to.x) / 2, (from.y + to.y) / 2 + test::kRaise, finger);
        p.game.move(to.x, to.y + test::kRaise, finger);
        p.game.up(to.x, to.y + test::kRaise, finger);
        p.collect();
    }
};
} // namespace

TEST(Pizza, APieceItemLaysAPieceThatCanBeDraggedOffTheEdge)
{
    Pizza g;
    ASSERT_NE(g.level, nullptr);
    g.p.wait(8); // the story card is gone
    g.item(1);
    g.p.wait(0.1);
    ASSERT_EQ(g.level->pieces.pieceCount, 1);
    engine::Sprite* piece = g.level->pieces.pieceSprites[1];
    EXPECT_EQ(piece->file(), "Tool_1_use_1.png");
    EXPECT_EQ(g.level->categoryDone[1], 1);
    EXPECT_TRUE(g.p.saw("effect", "particle 1.mp3"));
    EXPECT_EQ(missingPictures(g.p), "");

    engine::Vec2 at = piece->getPosition();
    g.drag(at, {at.x, 700}); // rides 100 above the finger: far off the pizza
    g.p.wait(0.1);
    EXPECT_EQ(piece->getScale(), 0.0f);
    EXPECT_EQ(g.level->pieces.draggedPiece, 0);
}

// The store is filled from the second category, so that only the last tap can set the first's
// flag.
TEST(Pizza, WithTheStoreFullAPieceTapMakesNothingButStillCounts)
{
    Pizza g;
    g.p.wait(8);
    g.category(2);
    for (int i = 1; i < plum::PizzaPieces::kSlots; ++i)
        g.p.game.tap(test::pizza::itemX(2), test::pizza::kItemY + test::kRaise);
    g.p.collect();
    ASSERT_EQ(g.level->pieces.pieceCount, plum::PizzaPieces::kSlots - 1);
    g.category(1);
    g.p.wait(0.1);
    ASSERT_EQ(g.level->categoryDone[1], 0);
    int sparkled = sparkles(g.p), bursts = g.p.count("effect", "particle 1.mp3");
    size_t burstSystems = g.level->particleLayer->getChildren().size();
    g.item(2);
    g.p.wait(0.1);
    EXPECT_EQ(g.level->pieces.pieceCount, plum::PizzaPieces::kSlots - 1);
    EXPECT_EQ(g.level->categoryDone[1], 1);
    EXPECT_EQ(sparkles(g.p), sparkled + 1);
    EXPECT_EQ(g.p.count("effect", "particle 1.mp3"), bursts + 1);
    EXPECT_EQ(g.level->particleLayer->getChildren().size(), burstSystems + 1);
}

TEST(Pizza, AnOverlayLandsWithItsOwnPictureWhenTheCategoryChangesInFlight)
{
    Pizza g;
    g.p.wait(8);
    g.category(3);
    g.item(2);
    g.p.wait(0.1);
    tapLayer(g.p, kCategoryX, kCategoryY[1]); // another category during the flight
    g.p.wait(0.6);
    EXPECT_TRUE(g.level->overlays.pizzaOverlay[3]->isVisible());
    EXPECT_EQ(g.level->overlays.pizzaOverlay[3]->file(), "Tool_3_use_2.png");
    EXPECT_EQ(missingPictures(g.p), "");
}

TEST(Pizza, ASecondFingerDoesNotStrandTheDraggedPiece)
{
    Pizza g;
    g.p.wait(8);
    g.item(1);
    g.item(3);
    g.p.wait(0.1);
    engine::Sprite* first = g.level->pieces.pieceSprites[1];
    engine::Sprite* second = g.level->pieces.pieceSprites[2];
    engine::Vec2 a = first->getPosition(), b = second->getPosition();
    g.p.game.down(a.x, a.y + test::kRaise, 0);
    g.p.game.move(a.x + 5, a.y - 100 + test::kRaise, 0);
    g.p.game.down(b.x, b.y + test::kRaise, 1); // picks nothing new
    g.p.game.up(b.x, b.y + test::kRaise, 1);   // releases the piece in flight
    g.p.game.up(a.x + 5, a.y - 100 + test::kRaise, 0);
    g.p.collect();
    EXPECT_EQ(g.level->pieces.draggedPiece, 0);
    EXPECT_EQ(first->getLocalZOrder(), 1);
    EXPECT_EQ(second->getPosition(), b);
}

// A category scrolled out of the window is still its menu's: the band refuses it, and neither
// the arrow it lies over nor the scene hears that tap (no click, no touch line, no completion,
// though every category is applied). A touch on the table then completes the pizza.
TEST(Pizza, HiddenCategoriesTakeTheirTapsAndRefuseThem)
{
    struct Case {
        const char* where;
        bool firstPage;
        engine::Vec2 screen;
    };
    for (Case c : {Case{"category 3 over the upper arrow, second page", false, {55, 925}},
                   Case{"category 4 below the window, first page", true, {55, 453}}}) {
        Pizza g;
        g.p.wait(8);
        if (c.firstPage) {
            // Categories 4 and 5 first, so the way back up is no touch after the last item.
            tapLayer(g.p, 53, 469);
            for (float y : {779.0f, 652.0f}) {
                tapLayer(g.p, kCategoryX, y);
                g.p.wait(1.1);
                g.item(1);
                g.p.wait(0.7);
            }
            tapLayer(g.p, 53, 860);
            for (int k = 1; k <= 3; ++k) {
                g.category(k);
                g.item(1);
                g.p.wait(0.7);
            }
        } else {
            test::pizza::applyEveryCategory(g.p);
        }
        ASSERT_EQ(g.level->tray.sideNextArrow->getOpacity(), c.firstPage ? 255 : 150) << c.where;
        ASSERT_FALSE(g.p.saw("effect", "particle 2.mp3")) << c.where;
        int open = g.level->tray.openCategory;
        g.p.events.clear();
        g.p.tap(c.screen.x, c.screen.y);
        g.p.wait(0.5);
        for (auto& e : g.p.events)
            EXPECT_TRUE(e.kind != "effect" && e.kind != "log") << c.where << ": " << e.kind << " " << e.name;
        EXPECT_EQ(g.level->tray.openCategory, open) << c.where;
        EXPECT_EQ(g.level->tray.sideNextArrow->getOpacity(), c.firstPage ? 255 : 150) << c.where;
        tapLayer(g.p, 700, 300);
        EXPECT_TRUE(g.p.saw("effect", "particle 2.mp3")) << c.where;
    }
}

TEST(Pizza, TheTrayRefusesTapsWhileThePanelSlides)
{
    Pizza g;
    g.p.wait(8);
    tapLayer(g.p, 64, 185); // cancel: the panel slides out
    EXPECT_EQ(g.level->tray.panel.subMenuPanel->getTag(), 1);
    int looks = g.p.count("effect", "BOY EYE ROTATE 2.mp3");
    tapLayer(g.p, kCategoryX, kCategoryY[2]);
    EXPECT_EQ(g.level->tray.openCategory, 101);
    EXPECT_EQ(g.p.count("effect", "BOY EYE ROTATE 2.mp3"), looks);
    g.p.wait(1.1);
    EXPECT_NEAR(g.level->tray.panel.subMenuPanel->getPositionX(), 394, 0.01);
    EXPECT_NEAR(g.level->tray.panel.subMenuPanel->getPositionY(), -200, 0.01);
    g.category(2); // slides back in
    EXPECT_EQ(g.level->tray.openCategory, 102);
    EXPECT_NEAR(g.level->tray.panel.subMenuPanel->getPositionY(), 100, 0.01);
}

TEST(Pizza, EveryCategoryAppliedEndsTheLevelAtTheNextTouchEnd)
{
    Pizza g;
    g.p.wait(8);
    test::pizza::applyEveryCategory(g.p);
    EXPECT_FALSE(g.p.saw("effect", "particle 2.mp3")) << "the item taps went to their menus";
    tapLayer(g.p, 700, 300);
    EXPECT_TRUE(g.p.saw("effect", "particle 2.mp3"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(g.level->categoryDone[k], 3);
}

TEST(Pizza, TheChefGlancesOnceForTwoQuickCategoryTapsAndIdlesLongAfter30Seconds)
{
    Pizza g;
    g.p.wait(8);
    tapLayer(g.p, kCategoryX, kCategoryY[2]);
    g.p.wait(1.1);
    tapLayer(g.p, kCategoryX, kCategoryY[3]);
    EXPECT_EQ(g.p.count("effect", "BOY EYE ROTATE 2.mp3"), 1);
    EXPECT_EQ(g.level->chef.isLongIdle, 0);
    g.p.wait(30);
    EXPECT_EQ(g.level->chef.isLongIdle, 1);
}
