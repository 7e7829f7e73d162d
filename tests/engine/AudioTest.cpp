/*
 * Checks the shared Audio object: the life of an effect from play to end, pausing, volumes, bad
 * files and a clock that jumps back. The tests compare Audio's own answers with two records: the
 * calls noted by a RecordingDevice, which makes no sound, and the events in the shared Trace.
 * Effects run out by the engine's clock, which the fixture's Stage moves on, and not by word from
 * the device. Audio and Trace outlive each test, so the fixture resets the one and clears the
 * other before the test begins.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Stage.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"

using namespace engine;

namespace {

// The waits in the tests are worked out from these two lengths, so another recording in their
// place needs other waits.
constexpr const char* kBeep = "beep-cbr.mp3";     // 0.5 s
constexpr const char* kTone = "tone-vbr-id3.mp3"; // 1.0 s

// What the audio asked of its device, one line a call.
struct RecordingDevice : AudioDevice {
    // Points to the fixture's list, which must outlive the device: the device itself is handed
    // over to Audio, and the test reads the calls from its own side.
    std::vector<std::string>* calls;
    explicit RecordingDevice(std::vector<std::string>* log) : calls(log) {}
    void note(const std::string& what) { calls->push_back(what); }
    // The comma notes the call and then gives true, so a sound that fails in these tests fails
    // because of its file and not the device.
    bool loadEffect(const std::string& name, const std::string&) override { return note("load " + name), true; }
    void playEffect(unsigned id, const std::string& name, bool loop, float, float) override
    {
        // The two unnamed numbers are left out of the note, so no check here depends on them.
        note("play " + std::to_string(id) + " " + name + (loop ? " loop" : ""));
    }
    void stopEffect(unsigned id) override { note("stop " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { note("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { note("resume " + std::to_string(id)); }
    void setEffectsVolume(float v) override { note("effects " + std::to_string(v)); }
    bool playMusic(const std::string& name, const std::string&, bool loop) override
    {
        return note("music " + name + (loop ? " loop" : "")), true;
    }
    void stopMusic() override { note("stop music"); }
    void setMusicVolume(float v) override { note("music volume " + std::to_string(v)); }
};

struct AudioTest : testing::Test {
    test::Stage stage;
    std::vector<std::string> calls;
    Audio& audio = Audio::instance();

    AudioTest()
    {
        Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
        audio.reset();
        audio.setDevice(std::make_unique<RecordingDevice>(&calls));
        // Drops whatever reset() and setDevice() led to, so that a test sees only the calls it
        // causes itself.
        calls.clear();
        Trace::instance().clear();
    }
    // The body runs before the members are destroyed, so `calls` and `stage` are still there while
    // Audio is reset.
    ~AudioTest() override { audio.reset(); }

    // Reading pending() does not empty the trace, so the counts in a test grow from one check to
    // the next until it calls clear().
    std::vector<TraceEvent> events(const std::string& kind)
    {
        std::vector<TraceEvent> out;
        for (auto& e : Trace::instance().pending())
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

} // namespace

TEST_F(AudioTest, EffectsGetFreshIdsAndAnEventEach)
{
    unsigned a = audio.playEffect(kBeep);
    unsigned b = audio.playEffect(kTone, true);
    unsigned c = audio.playEffect(kBeep);
    EXPECT_NE(a, 0u);
    EXPECT_TRUE(a != b && b != c && a != c);
    auto played = events("effect");
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1].name, kTone);
    // The event carries the id that playEffect returned, so a stop can later be matched to its
    // start.
    EXPECT_EQ(played[1].id, static_cast<int>(b));
    EXPECT_EQ(played[1].loop, 1);
    EXPECT_EQ(played[2].loop, 0);
    EXPECT_TRUE(called("play " + std::to_string(b) + " " + kTone + " loop"));
    // Each file is loaded once, however often it plays.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("load ") + kBeep), 1);
}

TEST_F(AudioTest, AnEffectEndsAfterItsLengthOnTheEngineClock)
{
    unsigned beep = audio.playEffect(kBeep);
    unsigned loop = audio.playEffect(kBeep, true);
    // 29 frames are 0.483 s, just short of the beep's 0.5 s. The 30th brings it to its length
    // exactly, and that already counts as ended.
    stage.wait(29.0 / 60);
    EXPECT_TRUE(audio.isEffectPlaying(beep));
    stage.wait(1.0 / 60); // 0.5 s played to the frame
    EXPECT_FALSE(audio.isEffectPlaying(beep));
    stage.wait(10);
    EXPECT_TRUE(audio.isEffectPlaying(loop));

    // Stopping what has ended does nothing, and stopping all stops only what plays.
    Trace::instance().clear();
    audio.stopEffect(beep);
    EXPECT_TRUE(events("stop").empty());
    audio.stopAllEffects();
    auto stops = events("stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, static_cast<int>(loop));
    EXPECT_EQ(stops[0].name, kBeep);
    // stopAllEffects() has stopped the loop already, so the count stays at one.
    audio.stopEffect(loop);
    EXPECT_EQ(events("stop").size(), 1u);
}

TEST_F(AudioTest, APausedEffectKeepsItsTimeUntilResumed)
{
    unsigned tone = audio.playEffect(kTone);
    unsigned beep = audio.playEffect(kBeep);
    stage.wait(0.25);
    audio.pauseEffect(tone);
    EXPECT_FALSE(audio.isEffectPlaying(tone));
    EXPECT_TRUE(audio.isEffectPaused(tone));
    stage.wait(5);
    EXPECT_TRUE(audio.isEffectPaused(tone));
    EXPECT_FALSE(audio.isEffectPlaying(beep)); // it was not paused, and ran out
    audio.resumeEffect(tone);
    // 0.25 s before the pause and 0.7 s after it make 0.95 s of the tone's 1.0 s; the next 0.1 s
    // takes it past the end. The 5 s spent paused do not count.
    stage.wait(0.7);
    EXPECT_TRUE(audio.isEffectPlaying(tone));
    stage.wait(0.1);
    EXPECT_FALSE(audio.isEffectPlaying(tone));
    EXPECT_TRUE(called("pause " + std::to_string(tone)));
    EXPECT_TRUE(called("resume " + std::to_string(tone)));
}

TEST_F(AudioTest, BackgroundAndForegroundPauseAndResumeEveryEffect)
{
    unsigned a = audio.playEffect(kTone);
    unsigned b = audio.playEffect(kTone, true);
    audio.playBackgroundMusic("low-mpeg2-untagged.mp3", true);
    stage.wait(0.5);

    Trace::instance().clear();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0);
    audio.setBackgroundMusicVolume(0);
    auto volumes = events("volume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].name, "effects");
    EXPECT_EQ(volumes[1].name, "music");
    EXPECT_EQ(volumes[1].value, 0.0);
    // Far longer than the tone's 1 s, so `a` would have run out if time counted while paused.
    stage.wait(30);
    EXPECT_TRUE(audio.isEffectPaused(a) && audio.isEffectPaused(b));

    audio.resumeAllEffects();
    audio.setBackgroundMusicVolume(1);
    // 0.5 s before the pause and 0.45 s now make 0.95 s, so the tone still plays; 0.1 s more ends
    // it, while the loop goes on.
    stage.wait(0.45);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    stage.wait(0.1);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    // Resuming does not bring the volume back: the effects stay at 0 until a volume is set, as was
    // done for the music.
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(called("music low-mpeg2-untagged.mp3 loop"));
    EXPECT_FALSE(called("stop music")); // silenced, never stopped
}

TEST_F(AudioTest, VolumesAreHeldBetweenNoneAndFull)
{
    // NaN needs a row of its own: it compares false with any number, so a plain clamp can let it
    // through. Here it must become 0.
    struct Case {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (auto& c : cases) {
        audio.setEffectsVolume(c.asked);
        audio.setBackgroundMusicVolume(c.asked);
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(events("volume").back().value, c.kept);
        // The music volume is set last, so its call is the last one noted; the device is given the
        // held value, not the one asked for.
        EXPECT_EQ(calls.back(), "music volume " + std::to_string(c.kept));
    }
}

TEST_F(AudioTest, StopAllEffectsStopsEachOneInTheOrderStarted)
{
    unsigned a = audio.playEffect(kTone);
    unsigned b = audio.playEffect(kBeep, true);
    unsigned c = audio.playEffect(kTone);
    // A paused effect is stopped along with the playing ones and keeps its place in the order.
    audio.pauseEffect(b);
    Trace::instance().clear();
    audio.stopAllEffects();
    auto stops = events("stop");
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].id, static_cast<int>(a));
    EXPECT_EQ(stops[1].id, static_cast<int>(b));
    EXPECT_EQ(stops[1].name, kBeep);
    EXPECT_EQ(stops[2].id, static_cast<int>(c));
    EXPECT_FALSE(audio.isEffectPlaying(a) || audio.isEffectPaused(b) || audio.isEffectPlaying(c));
    // With nothing left to stop, the second call adds no event and the count stays at three.
    audio.stopAllEffects();
    EXPECT_EQ(events("stop").size(), 3u);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsReportedAndNeverPlays)
{
    std::string damaged = testing::TempDir() + "damaged-sound.mp3";
    std::ofstream(damaged) << "this is not a sound, though it has \xFF\xFB in it";
    for (const std::string& file : {std::string("no such sound.mp3"), damaged}) {
        unsigned first = audio.playEffect(file);
        unsigned second = audio.playEffect(file);
        EXPECT_NE(first, 0u);
        EXPECT_NE(first, second);
        EXPECT_FALSE(audio.isEffectPlaying(first));
        audio.stopEffect(first);
        audio.playBackgroundMusic(file);
        EXPECT_TRUE(events("stop").empty());
        EXPECT_EQ(events("effect").size(), 2u); // the game asked, and the trace says so
        // Two effects and one piece of music ask for the file, which makes three missing events
        // but a single log line: the error is written once for a file, however often it is asked
        // for.
        EXPECT_EQ(events("missing").size(), 3u);
        auto lines = events("log");
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_NE(lines[0].name.find(file), std::string::npos);
        Trace::instance().clear();
    }
    // rfind from position 0 can match only at the start of the text, so this looks for calls that
    // begin with `play`.
    for (auto& call : calls)
        EXPECT_EQ(call.rfind("play", 0), std::string::npos) << call;
    std::remove(damaged.c_str());
}

TEST_F(AudioTest, AClockThatStartsAgainTakesNoTimeBack)
{
    double now = 50;
    // The clock reads `now` by reference, so the test sets the time simply by assigning to it.
    audio.setClock([&] { return now; });
    unsigned tone = audio.playEffect(kTone);
    now = 50.5;
    EXPECT_TRUE(audio.isEffectPlaying(tone));
    now = 0; // the director ended and began again
    EXPECT_TRUE(audio.isEffectPlaying(tone));
    // 0.5 s had been played when the clock fell back. The jump adds nothing and takes nothing
    // away: 0.49 s more makes 0.99 s, and 0.5 s makes the tone's full 1.0 s.
    now = 0.49;
    EXPECT_TRUE(audio.isEffectPlaying(tone));
    now = 0.5;
    EXPECT_FALSE(audio.isEffectPlaying(tone));
}
