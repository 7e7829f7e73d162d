// The taps the arcade levels refuse, each made while its rule holds and again once it lets go.
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "CleaningPlay.h"
#include "FruitCatchingPlay.h"
#include "RefusedTaps.h"
#include "VegetableSlicingPlay.h"
#include "arcade/Phase2_fruitsColllection.h"
#include "arcade/Phase4_fruitCuttiing.h"

using test::Arcade;
using test::Row;

namespace {

constexpr float kNextArrow[2] = {704, 950};

// One launch of the game, already played into a level by the constructor, with the taps the rows
// need. The object carries what a row's steps share: the player, the finger's position and whether
// the tutorial has been sliced.
struct Game {
    explicit Game(int level) : level(level) { a.enter(level); }
    // Looked up again at each call rather than kept, so no reference is held across a change of
    // scene.
    plum::ArcadeScene& scene() { return test::layerOf<plum::ArcadeScene>(); }
    // The settings panel's home item; level 4 lowers the panel by 60.
    void tapHome() { a.tap(49, level == 2 ? 935 : 875); }
    void tapReplay() { a.tap(test::kReplay[0], test::kReplay[1]); }
    void tapMenu() { a.tap(test::kMenu[0], test::kMenu[1]); }
    void tapBack() { a.tap(test::kBack[0], test::kBack[1]); }
    void tapNext() { a.tap(kNextArrow[0], kNextArrow[1]); }
    // A finger down on Tobi's legs, wherever play left him, and below the board's buttons.
    void grab() { a.down(held = a.first("Tobi_Pan.json")->x, 250); }
    // Lifts the finger at the x that grab() stored in `held`, so it belongs after a grab.
    void letGo() { a.up(held, 250); }

    // Level 2 catches a bomb, level 4 lets three vegetables fall back whole: the level has
    // failed and the result board is on its way.
    void fail()
    {
        // The max keeps the wait from going negative when the time has already passed: a second
        // failure 20 seconds after entry on level 4 gives max(20, 7.2) = 20, a wait of zero.
        a.waitUntil(std::max(a.sinceEntry(), level == 2 ? 11.0 : 7.2)); // past the story card
        if (level == 2) {
            // A failed ASSERT returns from fail() only; the step that called it carries on, with
            // the failure recorded.
            ASSERT_TRUE(test::fruit::play(a, true, [&] { return a.saw("effect", "bomb blast.mp3"); }));
            a.up(test::fruit::kGrab[0], test::fruit::kGrab[1]);
        } else {
            // A row may fail twice in one game, with a Replay between, and the tutorial is sliced
            // only the first time.
            if (!tutorialDone)
                test::slicing::sliceTutorial(a);
            tutorialDone = true;
            // The count runs on over the whole game, so a second failure starts from the hearts
            // already lost: from 3, the loop waits for 6.
            int lost = a.count("effect", "heart.mp3");
            // Nothing is sliced here, so the vegetables fall back whole. The loop gives up after
            // 3600 steps of a sixtieth, one minute of game time.
            for (int i = 0; i < 60 * 60 && a.count("effect", "heart.mp3") < lost + 3; ++i)
                a.wait(1.0 / 60);
            ASSERT_EQ(a.count("effect", "heart.mp3"), lost + 3);
        }
        // The steps named "the board on its way" tap right after this returns, so the board must
        // not be standing in its place yet.
        ASSERT_FALSE(test::popupShown(a));
    }
    void waitForBoard()
    {
        // At most 240 steps, four seconds, stopping at the first one where the board's centre is
        // within a pixel of the screen's middle.
        for (int i = 0; i < 60 * 4 && !test::popupShown(a); ++i)
            a.wait(1.0 / 60);
        ASSERT_TRUE(test::popupShown(a));
    }

    Arcade a;
    int level;
    bool tutorialDone = false;
    float held = 0;
};

// A touch's own debug lines.
bool touchNoise(const engine::TraceEvent& e)
{
    // Goes by the name alone, whatever kind of event carries it.
    return e.name == "okkk in fine...." || e.name.starts_with("began ") || e.name.starts_with("Vec2(");
}

// Both arrows' action counts in one text, such as "back 0 next 0", so an action started on either
// one changes it.
std::string arrows(Game& g)
{
    auto& s = g.scene();
    return fmt::format("back {} next {}", s.backArrow->getNumberOfRunningActions(),
                       s.nextArrow->getNumberOfRunningActions());
}

std::string outcome(Game& g)
{
    auto& s = g.scene();
    return fmt::format("failed {} completed {} step {} menu pressed {}", s.isFailed, s.isCompleted, s.countdownStep,
                       s.menuPressed);
}

// Reads through the popup and its two buttons unchecked, so the level must have made them by the
// time this is called.
std::string buttons(Game& g)
{
    auto* popup = g.scene().resultPopup;
    return fmt::format("{} replay {} menu {}", outcome(g), popup->replayButton->getNumberOfRunningActions(),
                       popup->menuButton->getNumberOfRunningActions());
}

// The rows both levels share; `level` picks where a level's rule differs.
std::vector<Row<Game>> rowsFor(int level)
{
    // The scenes the arrows lead to. "phase3" serves both levels, as the one after level 2 and the
    // one before level 4.
    const char* back = level == 2 ? "Phase1_chefCleaning" : "phase3";
    const char* next = level == 2 ? "phase3" : "Phase5_cakeDecoration";
    // The steps of a row build on one another in one game: a null second field leaves the game as
    // the step before left it. A step that ends in another scene stands last, because the level is
    // gone after it.
    std::vector<Row<Game>> rows = {
        {"the arrows sleep while the result board shows, and while it shrinks away after Replay",
         arrows,
         {
             {"the board up", [](Game& g) { g.fail(), g.waitForBoard(); }, [](Game& g) { g.tapBack(); }},
             {"the board up", nullptr, [](Game& g) { g.tapNext(); }},
             {"the board shrinking", [](Game& g) { g.tapReplay(); }, [](Game& g) { g.tapBack(); }},
             {"the board parked", [](Game& g) { g.a.wait(1.05); }, [](Game& g) { g.tapNext(); }, "Other button.mp3",
              nullptr, next},
         }},
        {"the arrows still work while the board is on its way",
         arrows,
         {
             {"the board on its way", [](Game& g) { g.fail(); }, [](Game& g) { g.tapBack(); }, "Other button.mp3",
              nullptr, back},
         }},
        {"Replay and Menu wait for the board to stand at the origin",
         buttons,
         {
             {"the board on its way", [](Game& g) { g.fail(); }, [](Game& g) { g.tapReplay(); }},
             {"the board on its way", nullptr, [](Game& g) { g.tapMenu(); }},
             {"the board up", [](Game& g) { g.waitForBoard(); }, [](Game& g) { g.tapMenu(); }, "Other button.mp3",
              nullptr, "LevelScreen"},
         }},
        {"the home item is hidden from the end of a level until Replay",
         outcome,
         {
             {"the board on its way", [](Game& g) { g.fail(); }, [](Game& g) { g.tapHome(); }},
             {"the board up", [](Game& g) { g.waitForBoard(); }, [](Game& g) { g.tapHome(); }},
             {"after Replay",
              [](Game& g) {
                  g.tapReplay();
                  // Long enough for the board to shrink away and park, as in the first row, where
                  // the next arrow answers after the same wait.
                  g.a.wait(1.05);
              },
              [](Game& g) { g.tapHome(); }, "Other button.mp3", nullptr, "LevelScreen"},
         }},
    };
    if (level == 2)
        rows.push_back(
            {"Tobi cannot be grabbed while the result board shows",
             [](Game&) {
                 // The tag tells whether Tobi is held; the last step of this row expects it to
                 // become 1 once the grab is accepted.
                 return fmt::format("drag {}", test::layerOf<plum::Phase2_fruitsColllection>().upBasket->getTag());
             },
             {
                 {"the board up", [](Game& g) { g.fail(), g.waitForBoard(); }, [](Game& g) { g.grab(); }},
                 {"after Replay",
                  [](Game& g) {
                      // The refused grab left the finger down, so it is lifted before Replay is
                      // tapped.
                      g.letGo();
                      g.tapReplay();
                      g.a.wait(1.05);
                  },
                  [](Game& g) { g.grab(); }, nullptr,
                  [](Game&) { return test::layerOf<plum::Phase2_fruitsColllection>().upBasket->getTag() == 1; }},
             }});
    // The same swipe is made twice: 3 seconds after entry, when the card takes it, and at 7.2, the
    // time fail() also waits for, when it cuts.
    if (level == 4)
        rows.push_back({"the story card takes the swipes and taps that fall on it",
                        [](Game&) {
                            return fmt::format("tutorial {}",
                                               test::layerOf<plum::Phase4_fruitCuttiing>().tutorialHand->getTag());
                        },
                        {
                            {.when = "the card up",
                             .before = [](Game& g) { g.a.waitUntil(3); },
                             .tap = [](Game& g) { test::slicing::sliceTutorial(g.a); },
                             .swipe = true},
                            {"the card up", nullptr, [](Game& g) { g.tapNext(); }},
                            {"the card parked", [](Game& g) { g.a.waitUntil(7.2); },
                             [](Game& g) { test::slicing::sliceTutorial(g.a); }, "Cutting.mp3"},
                        }});
    if (level == 4)
        rows.push_back({"after Replay neither Replay nor Menu acts until the next game has an end",
                        buttons,
                        {
                            {"the board shrinking after Replay",
                             [](Game& g) {
                                 // This first failure slices the tutorial and costs three hearts;
                                 // the one in the last step relies on fail() allowing for both.
                                 g.fail(), g.waitForBoard();
                                 g.tapReplay();
                             },
                             [](Game& g) { g.tapReplay(); }},
                            {"the board shrinking after Replay", nullptr, [](Game& g) { g.tapMenu(); }},
                            {"the next game failed", [](Game& g) { g.fail(), g.waitForBoard(); },
                             [](Game& g) { g.tapReplay(); }, "Other button.mp3"},
                        }});
    return rows;
}

void playLevel(int level)
{
    SCOPED_TRACE(fmt::format("level {}", level));
    for (const Row<Game>& row : rowsFor(level)) {
        // A new game for each row, so nothing a row did, such as a lost heart or a left scene,
        // reaches the next.
        Game g(level);
        test::playRow(g, g.a, row, touchNoise);
    }
}

} // namespace

TEST(ArcadeRefusals, FruitCatching) { playLevel(2); }

TEST(ArcadeRefusals, VegetableSlicing) { playLevel(4); }
