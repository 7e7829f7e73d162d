/*
 * Checks animations that change a sprite's picture frame by frame, by reading its file name and
 * size as a Stage moves time on. The pictures that Frames registers differ in size, so a wrong
 * size shows up as well as a wrong name.
 */
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "Stage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
struct Frames {
    Frames()
    {
        test::addPicture("base.png", 5, 5);
        test::addPicture("frame1.png", 10, 10);
        test::addPicture("frame2.png", 20, 10);
        test::addPicture("frame3.png", 30, 10);
    }
    std::vector<std::string> names{"frame1.png", "frame2.png", "frame3.png"};
};
} // namespace

// Each frame brings its own size; the last one shown stays, and a later texture swap keeps
// its frame.
TEST(Animate, FramesShowInTurnWithTheirOwnSize)
{
    test::Stage stage;
    Frames frames;
    auto sprite = Sprite::create("base.png");
    stage.scene->addChild(sprite);
    sprite->runAction(animate(frames.names, 0.2f));
    // Starting the action does not touch the picture; the first frame comes with the next update.
    // The waits below therefore stay 1/60 s past each change.
    EXPECT_EQ(sprite->file(), "base.png");
    stage.wait(1.0 / 60);
    EXPECT_EQ(sprite->file(), "frame1.png");
    stage.wait(0.2);
    EXPECT_EQ(sprite->file(), "frame2.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 10}));
    stage.wait(0.2);
    EXPECT_EQ(sprite->file(), "frame3.png");
    stage.wait(1);
    EXPECT_EQ(sprite->file(), "frame3.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 10}));
    // This picture is 10 x 10, yet the size stays at the 30 x 10 of the last frame.
    sprite->setTexture("frame1.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 10}));
}

TEST(Animate, RestoringGivesBackTheOriginalPicture)
{
    test::Stage stage;
    Frames frames;
    auto sprite = Sprite::create("base.png");
    stage.scene->addChild(sprite);
    sprite->runAction(animate(frames.names, 0.2f, true));
    // Three frames of 0.2 s last 0.6 s: 0.5 s falls within the third, and 0.1 s more ends the
    // action.
    stage.wait(0.5);
    EXPECT_EQ(sprite->file(), "frame3.png");
    stage.wait(0.1);
    EXPECT_EQ(sprite->file(), "base.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{5, 5}));
}

// A looping animation: after the last frame the first comes back, on time.
TEST(Animate, ALoopStartsOverAndAMissingFrameIsSkipped)
{
    test::Stage stage;
    Frames frames;
    auto sprite = Sprite::create("frame1.png");
    stage.scene->addChild(sprite);
    sprite->runAction(repeatForever(animate({"frame1.png", "no such frame.png", "frame3.png"}, 0.2f)));
    // Just past 0.2 s the missing frame's turn has come. It keeps its 0.2 s, during which the
    // picture before it stays.
    stage.wait(0.2 + 1.0 / 60);
    EXPECT_EQ(sprite->file(), "frame1.png");
    stage.wait(0.2);
    EXPECT_EQ(sprite->file(), "frame3.png");
    // The time is now about 0.417 s; 1.4 s more makes 1.817 s, just past three loops of 0.6 s, so
    // the first frame shows again.
    stage.wait(0.2 * 2 * 3 + 0.2);
    EXPECT_EQ(sprite->file(), "frame1.png");
}
