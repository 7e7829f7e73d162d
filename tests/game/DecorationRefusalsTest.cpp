// The taps the cake and the pizza refuse, each made while its rule holds and again once it
// lets go. Points are the layer's; the screen is 44 higher (Decoration.h).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "CakePlay.h"
#include "PizzaPlay.h"
#include "RefusedTaps.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "services/Globals.h"

using plum::Phase5_cakeDecoration;
using plum::Phase9_PizzaMaker;
using test::Row;
using test::tapLayer;

namespace {

// Layer points for tapAt, which hands them to tapLayer: the cancel button at y 185 here is at y
// 229 on the screen.
constexpr engine::Vec2 kCancel{64, 185};
constexpr engine::Vec2 kLowerArrow{53, 469}, kUpperArrow{53, 860};

// One fixture drives both levels. The flag decides which level pointer is set; the other stays
// null, so code that reads cakeLevel or pizzaLevel directly has to run under the matching flag.
// Rows that go through tray(), category() and item() work for either level.
struct Game {
    explicit Game(bool cake) : cake(cake)
    {
        if (cake)
            cakeLevel = test::openLevel<Phase5_cakeDecoration>(p, plum::Place::Level5);
        else
            pizzaLevel = test::openLevel<Phase9_PizzaMaker>(p, plum::Place::Level7);
        // Seconds of play, spent before the first step so that no row's tap meets the card.
        p.wait(8); // the story card is gone
    }
    // Gives the tray by reference, so each read sees the level's present state and not a copy from
    // when the game was opened.
    plum::DecorationTray& tray() { return cake ? cakeLevel->tray : pizzaLevel->tray; }
    // Category k of the first page.
    void category(int k) { tapLayer(p, 55, cake ? test::cake::kCategoryY[k] : test::pizza::kCategoryY[k]); }
    // Items of both levels are tapped at y 100; only the x of item j depends on the level.
    void item(int j) { tapLayer(p, cake ? test::cake::itemX(j) : test::pizza::itemX(j), 100); }
    void tapAt(engine::Vec2 at) { tapLayer(p, at.x, at.y); }

    // Declared first, so the player is ready before the constructor's body opens a level with it,
    // and is destroyed after the other members.
    test::Player p;
    bool cake;
    Phase5_cakeDecoration* cakeLevel = nullptr;
    Phase9_PizzaMaker* pizzaLevel = nullptr;
};

// Every touch end that reaches the scene writes its point.
bool touchNoise(const engine::TraceEvent& e) { return e.name.starts_with("Vec2("); }

// Puts the column's height, its running actions and both arrow opacities in one string, so that a
// change in any of them makes the text differ. A paged column shows in the height, a refused arrow
// in its opacity.
std::string column(Game& g)
{
    auto& t = g.tray();
    return fmt::format("column {} moving {} lower {} upper {}", t.mainMenu->getPositionY(),
                       t.mainMenu->getNumberOfRunningActions(), t.sideNextArrow->getOpacity(),
                       t.sidePrevArrow->getOpacity());
}

// Covers what a category or cancel tap can change. Icon 3 is watched because it is the one tapped
// while the panel opened by icon 2 still slides. Once accepted, category 3 reads as open 103, and
// a cancelled panel has tag 1.
std::string panel(Game& g)
{
    auto& t = g.tray();
    return fmt::format("open {} panel {} sliding {} third pulsing {} chef busy {}", t.openCategory,
                       t.panel.subMenuPanel->getTag(), t.panel.subMenuPanel->getNumberOfRunningActions(),
                       t.categoryItems[3]->getNumberOfRunningActions(), plum::isRunningAnimation);
}

// What an applied item leaves: the cake's fruit and flag, the pizza's pieces, praise count
// and flag.
std::string applied(Game& g)
{
    // The item row compares this text with the literals "fruit 0 added 0" and "pieces 0 taps 0
    // done 0". Change the wording here and there together, or the comparison finds a difference
    // even when nothing was applied.
    if (g.cake)
        return fmt::format("fruit {} added {}", g.cakeLevel->fruit.fruitCount, g.cakeLevel->fruitAdded);
    // Index 2 is the category that the item row opens before it taps item 1.
    return fmt::format("pieces {} taps {} done {}", g.pizzaLevel->pieces.pieceCount, g.pizzaLevel->itemTapCount,
                       g.pizzaLevel->categoryDone[2]);
}

// Position and file together tell a flight that goes on from one that started anew: a new item
// changes the picture even where the sprite has not moved yet. The sprite must exist, as it is
// read without a null check.
std::string flyer(const engine::Sprite* s)
{
    return fmt::format("flyer at {},{} showing {}", s->getPositionX(), s->getPositionY(), s->file());
}

std::vector<Row<Game>> rowsFor(bool cake)
{
    // Four rows serve both levels. The steps of a row build on each other: category 2 is opened in
    // the first step, and the second only waits 1.05 s for that same panel to come to rest before
    // it repeats the tap. Reordering steps would change what each tap meets.
    std::vector<Row<Game>> rows = {
        {"a paging arrow at opacity 150 does nothing: the upper one at the start, the lower one paged down",
         column,
         {
             {"at the start", nullptr, [](Game& g) { g.tapAt(kUpperArrow); }},
             {"paged down",
              [](Game& g) {
                  // Paging down swaps the arrows' roles: the lower one is now refused and the
                  // upper one accepted, which the next two taps check.
                  g.tapAt(kLowerArrow);
                  g.p.wait(0.1);
              },
              [](Game& g) { g.tapAt(kLowerArrow); }},
             {"paged down", nullptr, [](Game& g) { g.tapAt(kUpperArrow); }, "Other button.mp3"},
         }},
        {"a category tap while the panel slides does nothing at all",
         panel,
         {
             {"the panel sliding", [](Game& g) { g.category(2); }, [](Game& g) { g.category(3); }},
             {"the panel at rest", [](Game& g) { g.p.wait(1.05); }, [](Game& g) { g.category(3); }, "tap button.mp3",
              [](Game& g) { return g.tray().openCategory == 103; }},
         }},
        {"the cancel button is refused while the panel slides",
         panel,
         {
             {"the panel sliding", [](Game& g) { g.category(2); }, [](Game& g) { g.tapAt(kCancel); }},
             {"the panel at rest", [](Game& g) { g.p.wait(1.05); }, [](Game& g) { g.tapAt(kCancel); }, "tap button.mp3",
              [](Game& g) { return g.tray().panel.subMenuPanel->getTag() == 1; }},
         }},
        {"an item tap while the panel slides applies nothing",
         applied,
         {
             {"the panel sliding", [](Game& g) { g.category(2); }, [](Game& g) { g.item(1); }},
             {"the panel at rest", [](Game& g) { g.p.wait(1.05); }, [](Game& g) { g.item(1); }, "tap button.mp3",
              [](Game& g) { return applied(g) != "fruit 0 added 0" && applied(g) != "pieces 0 taps 0 done 0"; }},
         }},
    };
    // The last row reads fields of one level only, so it is added under the flag that guarantees
    // the pointer it uses.
    if (cake)
        rows.push_back(
            {"a topper tap while a topper flies starts no flight, though it clicks",
             [](Game& g) { return flyer(g.cakeLevel->toppers.topperFlyer); },
             {
                 {.when = "a topper in flight",
                  .before =
                      [](Game& g) {
                          g.tapAt(kLowerArrow); // the toppers are second on the second page
                          g.p.wait(0.1);
                          // Tapped by its own height, since category() knows the first page only.
                          tapLayer(g.p, 55, 681);
                          // Outlasts the panel's slide; otherwise item 2 would be refused by the
                          // sliding rule and no topper would fly.
                          g.p.wait(1.1);
                          g.item(2);
                          // Still in flight after 0.1 s. The next step waits another 0.5 s, by
                          // which time the topper has landed and item 4 puts up the picture ending
                          // in use_4.
                          g.p.wait(0.1);
                      },
                  .tap = [](Game& g) { g.item(4); },
                  .still = {"tap button.mp3"},
                  // every item tap stops the items' pulses, the flying topper's too
                  .stillMoves = {"Ph5_5_thumb_"}},
                 {"the topper landed", [](Game& g) { g.p.wait(0.5); }, [](Game& g) { g.item(4); }, "tap button.mp3",
                  [](Game& g) { return g.cakeLevel->toppers.topperFlyer->file() == "P5_Tool_5_use_4.png"; }},
             }});
    else
        rows.push_back(
            {"an overlay item while its flyer flies applies nothing, though it clicks, sparkles and counts",
             [](Game& g) { return flyer(g.pizzaLevel->overlays.overlayFlyer[3]); },
             {
                 {"the sauce in flight",
                  [](Game& g) {
                      // Category 3 owns overlayFlyer[3], the sprite this row watches.
                      g.category(3);
                      // The panel has to be at rest before item 2 can send the sauce off.
                      g.p.wait(1.1);
                      g.item(2);
                      g.p.wait(0.1);
                  },
                  [](Game& g) { g.item(3); },
                  nullptr,
                  nullptr,
                  nullptr,
                  {"tap button.mp3", "Tag=223", "vegetable sparkle 1.mp3", "vegetable sparkle 2.mp3",
                   "vegetable sparkle 3.mp3"}},
                 {"the sauce landed", [](Game& g) { g.p.wait(0.5); }, [](Game& g) { g.item(3); }, "tap button.mp3",
                  [](Game& g) { return g.pizzaLevel->overlays.overlayFlyer[3]->file() == "Tool_3_use_3.png"; }},
             }});
    return rows;
}

// The same flag must go to rowsFor and to Game: with different ones, the last row would follow a
// null level pointer.
void playLevel(bool cake)
{
    for (const Row<Game>& row : rowsFor(cake)) {
        // A new level for each row, since a row leaves panels open, the column paged or items
        // applied, and the rows assume an untouched start.
        Game g(cake);
        test::playRow(g, g.p, row, touchNoise);
    }
}

} // namespace

TEST(DecorationRefusals, Cake) { playLevel(true); }

TEST(DecorationRefusals, Pizza) { playLevel(false); }
