// The taps the dress-up refuses, each made while its rule holds and again once it lets go.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Decoration.h"
#include "DressUpPlay.h"
#include "RefusedTaps.h"

using plum::Category;
using plum::phase10;
using test::Row;
using namespace test::dressup;

namespace {

// Screen points, tapped through the player without the 44 that layer points need.
constexpr float kBackArrow[2] = {600, 950};
constexpr float kMenu[2] = {72, 960};

// Holds the player and the opened room; the room pointer is set in the constructor's body, after
// the player it depends on exists. Taps go through the same helpers that the other dress-up tests
// use.
struct Game {
    Game()
    {
        room = test::openLevel<phase10>(p, plum::Place::Level8);
        p.wait(7.1); // the story card takes every tap until it is parked
    }
    void icon(Category c) { tapIcon(p, c); }
    void thumbnail(Category c, int n) { tapThumbnail(p, c, n); }
    // Takes an array of exactly two floats by reference, so the shared points fit as they are and
    // one of another length does not compile.
    void at(const float (&point)[2]) { p.tap(point[0], point[1]); }
    // Finds the open list by visibility, going through the categories in order. The result
    // compares directly with a Category; -1 means that no list is shown.
    int shownList() const
    {
        for (int c = 0; c < plum::kCategoryCount; ++c)
            if (room->wardrobeList[c]->isVisible())
                return c;
        return -1;
    }

    test::Player p;
    phase10* room = nullptr;
};

// Every touch end that reaches the scene writes its point.
bool touchNoise(const engine::TraceEvent& e) { return e.name.starts_with("Vec2("); }

// The two pulse counts stand side by side without a space: "pulsing 10" is one action on the shirt
// icon and none on the pants icon. Only the shirt's choice and worn number are read, because the
// rows that dress him tap shirt thumbnails.
std::string wardrobe(Game& g)
{
    auto* r = g.room;
    return fmt::format("lock {} list {} pulsing {}{} chosen {} worn {}", r->touchLock, g.shownList(),
                       r->categoryIcon[plum::Shirt]->getNumberOfRunningActions(),
                       r->categoryIcon[plum::Pants]->getNumberOfRunningActions(), r->categoryChosen[plum::Shirt],
                       r->outfit.worn(plum::Shirt));
}

// The lock is part of the text because this row pages while it is held: the arrows' opacities
// change and the lock stays 1.
std::string pages(Game& g)
{
    auto& pager = g.room->pager;
    return fmt::format("lock {} next {} prev {}", g.room->touchLock, pager.pageNextArrow->getOpacity(),
                       pager.pagePrevArrow->getOpacity());
}

// Adds the final screen to the wardrobe's text, so a tap on an icon, a thumbnail, Back or Share
// after Done shows up whichever part it would touch. Shares are counted from the trace of calls to
// Java.
std::string finalScreen(Game& g)
{
    auto* r = g.room;
    return fmt::format("{} final {} back pulsing {} shares {} lock {}", wardrobe(g), r->finale->finalMenu->isVisible(),
                       r->backArrow->getNumberOfRunningActions(), g.p.count("java", "SaveImageAndroidJNI"),
                       r->finale->shareLock);
}

// A step with nullptr for its preparation taps at once, in the state the step before it left. In
// the first row the shirt icon sets the lock, pants and thumbnail 2 are refused, and after 1.05 s,
// just past the 1.0 s hold, thumbnail 2 is taken. That sets the 0.7 s hold, so 0.75 s later the
// pants icon works. A refused thumbnail still logs its number, hence the "2" and "3". The tap on
// the menu must stay last in its row, as it leaves the room.
const std::vector<Row<Game>> kRows = {
    {"the lock holds icons and thumbnails for 1.0 s after an icon and 0.7 s after a thumbnail",
     wardrobe,
     {
         {"just after an icon", [](Game& g) { g.icon(plum::Shirt); }, [](Game& g) { g.icon(plum::Pants); }},
         {"just after an icon",
          nullptr,
          [](Game& g) { g.thumbnail(plum::Shirt, 2); },
          nullptr,
          nullptr,
          nullptr,
          {"2"}},
         {"1.0 s after the icon", [](Game& g) { g.p.wait(1.05); }, [](Game& g) { g.thumbnail(plum::Shirt, 2); },
          "tap button.mp3", [](Game& g) { return g.room->categoryChosen[plum::Shirt] == 1; }},
         {"just after a thumbnail", nullptr, [](Game& g) { g.icon(plum::Pants); }},
         {"just after a thumbnail",
          nullptr,
          [](Game& g) { g.thumbnail(plum::Shirt, 3); },
          nullptr,
          nullptr,
          nullptr,
          {"3"}},
         {"0.7 s after the thumbnail", [](Game& g) { g.p.wait(0.75); }, [](Game& g) { g.icon(plum::Pants); },
          "tap button.mp3", [](Game& g) { return g.shownList() == plum::Pants; }},
     }},
    {"the icon of the open list takes no second tap until another icon stops its pulse",
     wardrobe,
     {
         {"its list open",
          [](Game& g) {
              g.icon(plum::Shirt);
              // Lets the 1.0 s lock run out, so that the second tap on the shirt icon is refused
              // by its pulse and not by the lock.
              g.p.wait(1.05);
          },
          [](Game& g) { g.icon(plum::Shirt); }},
         {"another list opened",
          [](Game& g) {
              g.icon(plum::Pants);
              // The lock from the pants icon has to lapse too, or it would refuse the shirt icon
              // that this step expects to open its list.
              g.p.wait(1.05);
          },
          [](Game& g) { g.icon(plum::Shirt); }, "tap button.mp3", [](Game& g) { return g.shownList() == plum::Shirt; }},
     }},
    // The paging arrows answer to their opacity alone: the lock after an icon does not hold them.
    {"a paging arrow at opacity 100 does nothing, and the lock does not hold paging",
     pages,
     {
         {"the first page, locked", [](Game& g) { g.icon(plum::Shirt); }, [](Game& g) { g.at(kPrevPage); }},
         {"the first page, locked", nullptr, [](Game& g) { g.at(kNextPage); }, "Other button.mp3",
          [](Game& g) { return g.room->touchLock == 1; }},
         {"the second page, locked", nullptr, [](Game& g) { g.at(kNextPage); }},
         {"the second page, locked", nullptr, [](Game& g) { g.at(kPrevPage); }, "Other button.mp3",
          [](Game& g) { return g.room->touchLock == 1; }},
     }},
    {"the final buttons wait for Done, and after it Done, Back, the icons and the lists take no taps",
     finalScreen,
     {
         {"before Done", nullptr, [](Game& g) { g.at(kShare); }},
         {"before Done", nullptr, [](Game& g) { g.at(kDone); }, "Other button.mp3",
          [](Game& g) { return g.room->finale->finalMenu->isVisible(); }},
         {"after Done", nullptr, [](Game& g) { g.at(kDone); }},
         {"after Done", nullptr, [](Game& g) { g.at(kBackArrow); }},
         {"after Done", nullptr, [](Game& g) { g.icon(plum::Coat); }},
         {"after Done", nullptr, [](Game& g) { g.thumbnail(plum::Cap, 2); }},
         {"after Done", nullptr, [](Game& g) { g.at(kMenu); }, "Other button.mp3", nullptr, "LevelScreen"},
     }},
    {"Share takes one tap a second",
     finalScreen,
     {
         {"the final screen",
          [](Game& g) {
              g.at(kDone);
              // Gives the final buttons time to arrive before Share is tapped. The counts then run
              // 1 after the first Share, still 1 after the immediate second, and 2 after a wait of
              // 1.05 s.
              g.p.wait(0.5);
          },
          [](Game& g) { g.at(kShare); }, "Other button.mp3",
          [](Game& g) { return g.p.count("java", "SaveImageAndroidJNI") == 1; }},
         {"just after a Share", nullptr, [](Game& g) { g.at(kShare); }},
         {"1.0 s after the Share", [](Game& g) { g.p.wait(1.05); }, [](Game& g) { g.at(kShare); }, "Other button.mp3",
          [](Game& g) { return g.p.count("java", "SaveImageAndroidJNI") == 2; }},
     }},
};

} // namespace

TEST(DressUpRefusals, Wardrobe)
{
    for (const Row<Game>& row : kRows) {
        // Each row starts in a newly opened room. The Share row depends on it, since it expects
        // exactly 1 and then 2 saves, and the paging row needs the first page.
        Game g;
        test::playRow(g, g.p, row, touchNoise);
    }
}
