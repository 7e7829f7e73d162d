// How far each kind of button pulses when tapped, and how fast: read mid-pulse, where a
// wrong target scale or a wrong duration shows.
#include <gtest/gtest.h>

#include "CleaningPlay.h"
#include "cleaning/CleaningScene.h"
#include "phase/PhaseScene.h"
#include "phase/SettingPanel.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "services/Navigation.h"

using engine::Vec2;
using test::Player;

namespace {

// A pulse out to `peak` in `half` seconds and back to 1 in as long again, read frame-exact
// at its turn, halfway back and at its end.
void expectPulse(Player& p, const engine::Node* button, float peak, double half, const std::string& what)
{
    const int frames = static_cast<int>(half * 60 + 0.5);
    p.wait(frames / 60.0);
    EXPECT_NEAR(button->getScaleX(), peak, 1e-3) << what << " at its turn";
    EXPECT_NEAR(button->getScaleY(), peak, 1e-3) << what << " at its turn";
    p.wait((frames / 2) / 60.0);
    EXPECT_NEAR(button->getScaleX(), (peak + 1) / 2, 1e-3) << what << " halfway back";
    p.wait((frames - frames / 2) / 60.0);
    EXPECT_NEAR(button->getScaleX(), 1, 1e-3) << what << " at the end";
}

// Where a node is on the screen (the title, level select, cake and pizza layers are raised).
Vec2 onScreen(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

void tapNode(Player& p, const engine::Node* node)
{
    Vec2 at = onScreen(node);
    p.tap(at.x, at.y);
}

void openLevel(Player& p, int level)
{
    p.wait(2.5);
    plum::Navigation::fadeTo(plum::levelPlace(level), 0.1f);
    p.wait(7.5); // the story card is gone
}

} // namespace

// The title's and the level select's buttons halve in 0.1 s and come back in 0.1 s; the
// level picture itself does not pulse.
TEST(ButtonFeedback, TitleAndLevelSelectButtonsHalveAndComeBack)
{
    Player p;
    p.wait(3.5); // the title's buttons have come in
    auto& title = test::layerOf<plum::MainScreen>();
    for (engine::Sprite* button : {title.soundButton, title.vocalButton, title.soundButton, title.vocalButton}) {
        tapNode(p, button);
        expectPulse(p, button, 0.5f, 0.1, button == title.soundButton ? "Sound" : "Vocal");
        p.wait(0.6); // the sound switch settles
    }
    tapNode(p, title.playButton);
    expectPulse(p, title.playButton, 0.5f, 0.1, "Play");
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.1);
    auto& select = test::layerOf<plum::LevelScreen>();
    tapNode(p, select.nextButton);
    expectPulse(p, select.nextButton, 0.5f, 0.1, "next");
    tapNode(p, select.previousButton);
    expectPulse(p, select.previousButton, 0.5f, 0.1, "previous");
    tapNode(p, select.levelPicture);
    p.wait(0.1);
    EXPECT_EQ(select.levelPicture->getScaleX(), 1) << "the picture bursts instead of pulsing";
    EXPECT_EQ(select.levelPicture->getScaleY(), 1);
}

TEST(ButtonFeedback, LevelSelectBackHalvesAndComesBack)
{
    Player p;
    p.wait(3.5);
    tapNode(p, test::layerOf<plum::MainScreen>().playButton);
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.1);
    auto& select = test::layerOf<plum::LevelScreen>();
    tapNode(p, select.backButton);
    expectPulse(p, select.backButton, 0.5f, 0.1, "back");
}

// Every phase's back and next arrow grow to 1.1 in 0.2 s and come back in 0.2 s; the fade
// that they start leaves the scene in place for longer than that.
TEST(ButtonFeedback, EveryPhaseArrowGrowsATenthAndComesBack)
{
    for (int level = 1; level <= 8; ++level) {
        for (bool next : {false, true}) {
            Player p;
            openLevel(p, level);
            auto& phase = test::layerOf<plum::PhaseScene>();
            engine::Sprite* arrow = next ? phase.nextArrow : phase.backArrow;
            if (!arrow)
                continue; // level 1 has no back arrow, level 8 no next one
            tapNode(p, arrow);
            expectPulse(p, arrow, 1.1f, 0.2, "level " + std::to_string(level) + (next ? " next" : " back"));
        }
    }
}

// The settings panel's home item grows to 1.2 in 0.2 s and comes back in 0.2 s, before the
// longer fade to the level select takes the scene away.
TEST(ButtonFeedback, TheHomeItemGrowsAFifthAndComesBack)
{
    for (int level : {1, 5}) {
        Player p;
        openLevel(p, level);
        plum::SettingPanel* panel = level == 1 ? plum::Setting1 : plum::setting5;
        ASSERT_NE(panel, nullptr);
        tapNode(p, panel->homeItem);
        expectPulse(p, panel->homeItem, 1.2f, 0.2, "home of level " + std::to_string(level));
    }
}

// The title's Share button grows by a tenth in 0.5 s and shrinks back in 0.5 s.
TEST(ButtonFeedback, TheTitlesShareButtonGrowsATenthOverHalfASecond)
{
    Player p;
    p.wait(3.5);
    auto& title = test::layerOf<plum::MainScreen>();
    const float base = title.shareButton->getScaleX();
    tapNode(p, title.shareButton);
    p.wait(30 / 60.0);
    EXPECT_NEAR(title.shareButton->getScaleX(), base + 0.1f, 1e-4) << "at its largest";
    EXPECT_NEAR(title.shareButton->getScaleY(), title.shareButton->getScaleX(), 1e-4);
    p.wait(15 / 60.0);
    EXPECT_NEAR(title.shareButton->getScaleX(), base + 0.05f, 1e-4) << "halfway back";
    p.wait(15 / 60.0);
    EXPECT_NEAR(title.shareButton->getScaleX(), base, 1e-4) << "back";
}

// The icons of the panel tools (the kitchen's stove, the oven's pattern and model) grow to
// 1.1 and come back, 0.1 s each, when picked.
TEST(ButtonFeedback, PanelToolIconsGrowATenthWhenPicked)
{
    struct Case {
        int level;
        const char* scene;
        int task;
    };
    const Case cases[] = {{3, "phase3", 5}, {6, "phase7", 3}, {6, "phase7", 4}};
    for (const Case& c : cases) {
        Player p;
        ASSERT_TRUE(test::enterLevel(p, c.level, c.scene));
        auto& scene = test::layerOf<plum::CleaningScene>();
        tapNode(p, scene.icons[c.task]);
        expectPulse(p, scene.icons[c.task], 1.1f, 0.1, std::string(c.scene) + " task " + std::to_string(c.task));
    }
}
