#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

#include "../FullDisk.h"
#include "Play.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/TransitionRoundFade.h"

using test::Player;

namespace {
// Screen positions of the title's buttons (the layer is raised by 44).
constexpr float kShare[2] = {51, 927 + 44};
constexpr float kPlay[2] = {484, 94 + 44};
constexpr float kJingle[2] = {344, 786 + 44};

std::string savedPicture() { return engine::Files::instance().writablePath() + "Image_Save.png"; }

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(Title, ShareSavesTheTitleWithoutItsButtonsAndHandsItOn)
{
    Player p;
    p.wait(4.5);
    p.tap(kShare[0], kShare[1]);
    ASSERT_TRUE(p.saw("log", "Image Captured Successfully"));
    EXPECT_TRUE(p.saw("java", "adshow"));
    auto shared = p.named("java", "SaveImageAndroidJNI");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].args, std::vector<std::string>{"Image_Save.png"});
    auto picture = engine::backends::PngCodec::decode(bytesOf(savedPicture()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 768);
    EXPECT_EQ(picture->height, 1024);
    // Where the Play button rests on the screen, the picture shows the counter behind it:
    // the button's bright green is not there.
    const uint8_t* play = picture->pixel(484, 1024 - 138);
    EXPECT_FALSE(play[1] > 150 && play[0] < 150 && play[2] < 120) << int(play[0]) << "," << int(play[1]);
}

// A save that fails, on a full disk or for want of a picture backend (before any call to the
// system, with errno stale): one line with the folder and the failure's own reason, and
// nothing is announced or shared.
TEST(Title, AFailedSaveSaysWhyAndIsNotShared)
{
    Player p;
    p.wait(4.5);
    std::string line = "Image_Save.png could not be written in \"" + engine::Files::instance().writablePath() + "\": ";
    for (bool backend : {true, false}) {
        SCOPED_TRACE(backend);
        p.wait(2.5);
        p.events.clear();
        auto codec = std::exchange(engine::ImageCodec::instance().savePng, nullptr);
        if (backend)
            engine::ImageCodec::instance().savePng = codec;
        {
            test::FullDisk disk(0);
            EXPECT_TRUE(disk.ok());
            errno = EDOM;
            p.tap(kShare[0], kShare[1]);
        }
        engine::ImageCodec::instance().savePng = codec;
        std::string said;
        for (auto& e : p.named("log", ""))
            said += e.name + "\n";
        EXPECT_EQ(p.count("log", line + (backend ? "File too large" : "Operation not supported")), 1) << said;
        EXPECT_FALSE(p.saw("log", "Image Captured Successfully"));
        EXPECT_FALSE(p.saw("java", "SaveImageAndroidJNI"));
        EXPECT_FALSE(p.saw("java", "adshow"));
    }
}

// A data folder given relative to the working folder (as the driver's --data is) is joined
// to the picture's name once; with no data folder at all, Share says it cannot save and
// writes nothing into the working folder.
TEST(Title, ShareSavesInARelativeFolderAndNeverInTheWorkingOne)
{
    Player p;
    p.wait(4.5);
    std::string data = p.game.dataDir() + "/";
    auto working = std::filesystem::current_path();
    std::filesystem::create_directory(data + "d1");
    std::filesystem::current_path(data);
    engine::Files::instance().setWritablePath("d1");
    p.tap(kShare[0], kShare[1]);
    std::filesystem::current_path(working);
    engine::Files::instance().setWritablePath(data);
    EXPECT_TRUE(p.saw("log", "Image Captured Successfully"));
    EXPECT_EQ(p.count("java", "SaveImageAndroidJNI"), 1);
    EXPECT_TRUE(engine::backends::PngCodec::decode(bytesOf(data + "d1/Image_Save.png")));

    std::string empty = data + "working/";
    std::filesystem::create_directory(empty);
    p.wait(2.5);
    p.events.clear();
    std::filesystem::current_path(empty);
    engine::Files::instance().setWritablePath("");
    p.tap(kShare[0], kShare[1]);
    std::filesystem::current_path(working);
    engine::Files::instance().setWritablePath(data);
    EXPECT_TRUE(p.saw("log", "Image_Save.png not written: there is no folder to save it in"));
    EXPECT_FALSE(p.saw("log", "Image Captured Successfully"));
    EXPECT_FALSE(p.saw("java", "SaveImageAndroidJNI"));
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST(Title, ButtonsWaitForTheShareSlideAndSwitchesStartHidden)
{
    Player p;
    p.wait(2.5); // the title runs from 2.0 s: Share still slides in
    p.tap(kPlay[0], kPlay[1]);
    p.wait(0.6);
    EXPECT_EQ(p.scene(), "MainScreen");
    EXPECT_FALSE(p.saw("effect", "particle 1.mp3"));
    p.tap(91, 207 + 44); // where the Sound button will rest: not out yet
    EXPECT_EQ(plum::music, 1);
}

TEST(Title, JingleTapIsDebouncedAndLeavingClearsTheDebounce)
{
    Player p;
    p.wait(4.5);
    p.tap(kJingle[0], kJingle[1]);
    p.tap(kJingle[0], kJingle[1]);
    p.wait(0.6);
    EXPECT_EQ(p.count("effect", "fennimo.mp3"), 2); // the entry jingle and one replay
    EXPECT_EQ(plum::Checksound, 1);
    p.wait(1.0); // the title's own reset, 1.5 s after the tap
    ASSERT_EQ(plum::Checksound, 0);
    // The sign and Play in one frame: the fade is over 1.4 s later, before the reset is due.
    p.tap(kJingle[0], kJingle[1]);
    p.tap(kPlay[0], kPlay[1]);
    ASSERT_TRUE(p.waitFor("LevelScreen", 3));
    p.wait(1.2);
    ASSERT_EQ(plum::Checksound, 1) << "the title left with its reset still to come";
    p.tap(63, 927 + 44); // back to the title
    ASSERT_TRUE(p.waitFor("MainScreen", 3));
    EXPECT_EQ(plum::Checksound, 0);
    p.wait(1.2);
    int before = p.count("effect", "fennimo.mp3");
    p.tap(kJingle[0], kJingle[1]);
    p.wait(0.6);
    EXPECT_EQ(p.count("effect", "fennimo.mp3"), before + 1) << "the sign plays again";
}

TEST(Title, SoundAndVocalSwitchesOnlyMute)
{
    Player p;
    p.wait(5);
    p.tap(120, 352 + 44); // Vocal
    p.collect();
    auto volumes = p.named("volume", "effects");
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back().value, 0.0);
    EXPECT_EQ(plum::SFX, 0);
    p.tap(91, 207 + 44); // Sound: the music is muted 0.5 s later
    p.wait(0.6);
    auto music = p.named("volume", "music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().value, 0.0);
    EXPECT_FALSE(p.saw("stop", "MUSIC.mp3"));
}

TEST(Title, AFadeToNoSceneIsRefusedAndTheTitleStays)
{
    Player p;
    p.wait(2.5);
    EXPECT_FALSE(plum::TransitionRoundFade::create(1.0f, nullptr));
    auto running = engine::Handle<engine::Scene>(engine::Director::instance().runningScene());
    EXPECT_FALSE(plum::TransitionRoundFade::create(1.0f, running));
    p.wait(0.5);
    EXPECT_EQ(p.scene(), "MainScreen");
}
