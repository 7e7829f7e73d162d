// Taps the title, the level select and every level's frame refuse, and the same taps once
// the refusal is over.
#include <gtest/gtest.h>

#include "ChefCleaningPlay.h"
#include "RefusedTaps.h"
#include "screens/LevelScreen.h"
#include "services/Globals.h"
#include "services/Navigation.h"

using test::Player;
using test::RefusedTap;
using test::Vec2;

namespace {

// The title and the level select are raised by 44: their buttons' places on the screen.
plum::LevelScreen& levels() { return test::layerOf<plum::LevelScreen>(); }
constexpr Vec2 kPlay{484, 138}, kShare{51, 971}, kJingle{344, 830};
constexpr Vec2 kSoundRest{91, 251}, kVocalRest{120, 396};
constexpr Vec2 kNext{711, 556}, kPrevious{63, 556}, kLevelBack{63, 971};

std::string titleLocks()
{
    return "music " + std::to_string(plum::music) + " SFX " + std::to_string(plum::SFX) + " jingle " +
           std::to_string(plum::Checksound) + " sfx " + std::to_string(plum::sfx);
}

std::string levelLocks()
{
    return "picture " + std::to_string(levels().levelPicture->getTag()) + " shown " +
           std::to_string(plum::RunningView) + " sfx " + std::to_string(plum::sfx);
}

// The title opens 2.0 s in; this waits until `at` seconds of its own time.
void titleAt(Player& p, double at) { p.wait(2.0 + at); }

// Share tapped once the title has settled; its pulse keeps the other buttons off for 2 s.
void duringSharePulse(Player& p)
{
    titleAt(p, 2.6);
    p.tap(kShare.x, kShare.y);
    p.wait(0.5);
}

void toLevelSelect(Player& p)
{
    p.wait(3.5);
    p.tap(kPlay.x, kPlay.y);
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.1);
}

void page(Player& p, Vec2 arrow, int times)
{
    for (int i = 0; i < times; ++i) {
        p.tap(arrow.x, arrow.y);
        p.wait(0.3);
    }
}

std::function<Vec2()> fixed(Vec2 at)
{
    return [at] { return at; };
}

// A button refused while Share is busy does not even claim the touch: its lift is not heard,
// so the lift's debug line is not written.
RefusedTap titleRow(const char* name, std::function<void(Player&)> refuse, Vec2 at, double letGo,
                    std::function<bool(const Player&, size_t)> acts, bool claimed = false)
{
    RefusedTap row{name,      std::move(refuse), fixed(at), [letGo](Player& p) { p.wait(letGo); }, std::move(acts),
                   titleLocks};
    if (!claimed)
        row.unsaid = {"Vec#(POSX*#,POSY*#)"};
    return row;
}

const std::vector<RefusedTap>& shellRows()
{
    static const std::vector<RefusedTap> rows = {
        // The title: Share busy (sliding in for its first second, pulsing for 2 s after a tap)
        // keeps Play, Sound, Vocal and the sign off; a switch not yet out has no box.
        titleRow(
            "PlayWhileShareSlidesIn", [](Player& p) { titleAt(p, 0.8); }, kPlay, 0.5, test::sounds("particle 1.mp3")),
        titleRow("PlayWhileSharePulses", duringSharePulse, kPlay, 1.2, test::sounds("particle 1.mp3")),
        titleRow("SoundWhileSharePulses", duringSharePulse, kSoundRest, 1.2, test::sounds("Other button.mp3")),
        titleRow("VocalWhileSharePulses", duringSharePulse, kVocalRest, 1.2, test::sounds("Other button.mp3")),
        titleRow("SignWhileSharePulses", duringSharePulse, kJingle, 1.2, test::sounds("fennimo.mp3")),
        // Vocal waits at scale 0 where Sound comes to rest.
        titleRow(
            "VocalBeforeItComesOut", [](Player& p) { titleAt(p, 1.2); }, kSoundRest, 1.0,
            test::sounds("Other button.mp3"), true),

        // The level select: an arrow at opacity 150 is off; nothing is taken while a fade runs.
        {"PreviousAtLevel1", toLevelSelect, fixed(kPrevious), [](Player& p) { page(p, kNext, 1); },
         test::sounds("Other button.mp3"), levelLocks},
        {"NextAtLevel8",
         [](Player& p) {
             toLevelSelect(p);
             page(p, kNext, 7);
         },
         fixed(kNext), [](Player& p) { page(p, kPrevious, 1); }, test::sounds("Other button.mp3"), levelLocks},
        {"LevelBackWhileTheFadeInRuns",
         [](Player& p) {
             p.wait(3.5);
             p.tap(kPlay.x, kPlay.y);
             p.wait(0.4 + 0.6);
             ASSERT_EQ(p.scene(), "TransitionRoundFade");
         },
         fixed(kLevelBack), [](Player& p) { ASSERT_TRUE(p.waitFor("LevelScreen", 2)); },
         test::leadsOffWith("Other button.mp3"), nullptr, "MainScreen", 0.3},

        // A level's frame: the story card takes the taps over the arrows until it is parked
        // 7 s in; the home item, hidden while a tool is dragged, lets a tap through to the
        // level, which does nothing with it.
        {"NextArrowUnderTheStoryCard",
         [](Player& p) {
             p.wait(2.5);
             plum::Navigation::fadeTo(plum::levelPlace(1), 0.1f);
             p.wait(1.0);
         },
         fixed(test::chef::kNext), [](Player& p) { p.wait(5.5); }, test::leadsOffWith("Other button.mp3"), nullptr,
         "Phase2_fruitsColllection"},
        {"HomeItemWhileAToolIsDragged",
         [](Player& p) {
             ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning"));
             p.game.down(test::chef::kNapkin.x, test::chef::kNapkin.y);
             p.game.move(300, 300);
             p.wait(1.0 / 60);
         },
         fixed({49, 935}),
         [](Player& p) {
             p.game.up(300, 300, 0);
             p.wait(0.5);
         },
         test::leadsOffWith("Other button.mp3"),
         nullptr,
         "LevelScreen",
         0.6,
         {},
         true},
    };
    return rows;
}

class ShellRefusals : public ::testing::TestWithParam<RefusedTap> {};

} // namespace

TEST_P(ShellRefusals, NothingHappensUntilTheRefusalIsOver) { test::playRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shell, ShellRefusals, ::testing::ValuesIn(shellRows()),
                         [](const auto& info) { return std::string(info.param.name); });
