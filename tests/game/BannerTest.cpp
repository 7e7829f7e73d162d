/*
 * Reports a number as the Java side does and checks that the running scene shrinks in height to
 * match. A report n sets plum::ScalePixels to n + 1, and a hundredth of that becomes the scene's y
 * scale and the stored Scale_Ratio: "89" gives 90, then 0.9. The tests let the title run before
 * reporting, except the last, which ends the director first.
 */
#include <gtest/gtest.h>

#include "Play.h"
#include "app/NativeEntry.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"

using test::Player;

namespace {
engine::Scene* running() { return engine::Director::instance().runningScene(); }
} // namespace

TEST(Banner, ReportSqueezesTheRunningSceneTowardsItsTop)
{
    Player p;
    p.wait(2.5); // the title runs
    p.game.java("ScaleMyView", "89");
    p.collect();
    EXPECT_FLOAT_EQ(plum::ScalePixels, 90.0f);
    EXPECT_TRUE(p.saw("log", "89 View Scale"));
    // The squeeze is gradual: 0.25 s in, the scale is still between 0.9 and 1, and by 0.55 s it
    // has arrived.
    p.wait(0.25);
    float half = running()->getScaleY();
    EXPECT_GT(half, 0.9f);
    EXPECT_LT(half, 1.0f);
    p.wait(0.3);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
    // The top edge stays where it was.
    EXPECT_NEAR(running()->convertToWorldSpace({0, 1024}).y, 1024, 0.01);
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(p.count("java", "taskbarRemoveCallback"), 0);
}

TEST(Banner, NextSceneStartsSqueezedAndRepeatedReportChangesNothing)
{
    Player p;
    p.wait(2.5);
    p.game.java("ScaleMyView", "89");
    p.wait(1);
    p.game.java("ScaleMyView", "89");
    p.collect();
    EXPECT_EQ(p.count("log", "89 View Scale"), 2);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
    // Play's centre is 138 up, so 886 below the fixed top edge. Squeezed, that is 797.4 below it,
    // and the tap goes to y 226.6.
    p.tap(484, 1024 - (1024 - (94 + 44)) * 0.9f); // Play, in the squeezed title
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
}

TEST(Banner, OddTextIsReadSafely)
{
    struct Case {
        const char* text;
        int logged;
        bool squeezes;
    };
    // Leading blanks are skipped, reading stops at the first non-digit, and a number too large is
    // held at the int maximum. Text without a number counts as 0, which still squeezes; of the
    // numbers here, 0 and 100 squeeze while -7 and 101 do not.
    for (Case c : {Case{"", 0, true}, Case{"  -7 px", -7, false}, Case{"abc", 0, true},
                   Case{"99999999999999999999", 2147483647, false}, Case{"100", 100, true}, Case{"101", 101, false}}) {
        Player p;
        p.wait(2.5);
        float before = engine::Settings::instance().getFloat("Scale_Ratio");
        p.game.java("ScaleMyView", c.text);
        p.wait(0.6);
        EXPECT_TRUE(p.saw("log", std::to_string(c.logged) + " View Scale")) << c.text;
        float after = engine::Settings::instance().getFloat("Scale_Ratio");
        if (c.squeezes)
            EXPECT_NE(after, before) << c.text;
        else
            EXPECT_FLOAT_EQ(running()->getScaleY(), before) << c.text;
    }
}

TEST(Banner, TwoReportsInOneFrameTheLastWins)
{
    Player p;
    p.wait(2.5);
    // Had this first report won, the scale would be 0.8.
    p.game.java("ScaleMyView", "79");
    p.game.java("ScaleMyView", "89");
    p.wait(0.6);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloat("Scale_Ratio"), 0.9f);
}

TEST(Banner, BeforeAnySceneRunsTheJavaSideIsToldInstead)
{
    Player p;
    // With the director ended no scene is left to squeeze, so the handler is called directly and
    // must still set ScalePixels.
    engine::Director::instance().end();
    engine::Trace::instance().clear();
    plum::onScaleMyView("89");
    auto events = engine::Trace::instance().take();
    EXPECT_FLOAT_EQ(plum::ScalePixels, 90.0f);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](auto& e) { return e.kind == "java" && e.name == "taskbarRemoveCallback"; }));
}
