/*
 * Checks the audio device on real MP3 fixtures with SDL's dummy driver in place of the hardware. A
 * test names the driver first, opens a device through the factory, then casts it to the concrete
 * type to reach its counts of voices and decoded bytes. The name lives in the process environment,
 * so it must be set before the open, and it is put back when the test ends. The last test names a
 * driver that does not exist to reach the silent fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Mp3Duration.h"
#include "engine/backends/MixerAudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name)
{
    return Files::readFile(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures/" + name).value_or("");
}

// The sound driver for one test: SDL's silent one, or a name that no system has.
struct Driver {
    explicit Driver(const char* name)
    {
        // Copied at once, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            saved = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~Driver()
    {
        // An empty copy means there was no value to restore, so the variable is removed.
        if (saved.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
    std::string saved;
};

} // namespace

TEST(MixerAudioDevice, PlaysAsLongAsTheBookSays)
{
    Driver driver("dummy");
    auto opened = MixerAudioDevice::open();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(opened.get());
    // The cast gives null if open fell back to the silent device; the test stops before using it.
    ASSERT_NE(mixer, nullptr);
    for (const char* name : {"beep-cbr.mp3", "tone-vbr-id3.mp3", "low-mpeg2-untagged.mp3"}) {
        std::string bytes = fixture(name);
        ASSERT_TRUE(mixer->loadEffect(name, bytes)) << name;
        // The decoder leaves out the encoder's padding as the measure does; within 2 ms.
        EXPECT_NEAR(mixer->loadedLength(name), *mp3Duration(bytes), 0.002) << name;
    }
    EXPECT_FALSE(mixer->loadEffect("text.mp3", "no sound here"));
}

TEST(MixerAudioDevice, GivesEveryEffectAVoiceOfItsOwn)
{
    Driver driver("dummy");
    auto opened = MixerAudioDevice::open();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(opened.get());
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->loadEffect("tone", fixture("tone-vbr-id3.mp3")));
    int first = mixer->voices();
    constexpr unsigned kMany = 40;
    for (unsigned id = 1; id <= kMany; ++id)
        mixer->playEffect(id, "tone", id % 2 == 0, id % 3 == 0 ? -1.0f : 0.5f, 0.8f);
    // Forty must exceed the voices there at the start, or the next check would pass without the
    // pool having grown.
    EXPECT_LT(first, static_cast<int>(kMany));
    EXPECT_GE(mixer->voices(), static_cast<int>(kMany));
    EXPECT_EQ(mixer->busyVoices(), static_cast<int>(kMany));

    mixer->pauseEffect(7);
    EXPECT_TRUE(mixer->isPaused(7));
    mixer->resumeEffect(7);
    EXPECT_FALSE(mixer->isPaused(7));
    mixer->stopEffect(7);
    mixer->stopEffect(7); // a second stop finds nothing
    mixer->stopEffect(999);
    // Three stops take away one voice, 40 - 1 = 39: the repeated id and the unknown 999 change
    // nothing.
    EXPECT_EQ(mixer->busyVoices(), static_cast<int>(kMany) - 1);
    mixer->setEffectsVolume(0.5f);
    EXPECT_TRUE(mixer->playMusic("music", fixture("tone-vbr-id3.mp3"), true));
    EXPECT_FALSE(mixer->playMusic("music", "not music", true));
}

TEST(MixerAudioDevice, KeepsDecodedWhatSoundsOrFitsTheBudgetAndDecodesTheRestAgain)
{
    Driver driver("dummy");
    auto opened = MixerAudioDevice::open(0); // no room: only what sounds stays decoded
    auto* mixer = dynamic_cast<MixerAudioDevice*>(opened.get());
    ASSERT_NE(mixer, nullptr);
    std::string beep = fixture("beep-cbr.mp3");
    ASSERT_TRUE(mixer->loadEffect("beep", beep));
    ASSERT_TRUE(mixer->loadEffect("tone", fixture("tone-vbr-id3.mp3")));
    mixer->playEffect(1, "tone", true, 0, 1);
    // Only the tone sounds, so this is its size alone, the measure for the sums below.
    size_t tone = mixer->decodedBytes();
    EXPECT_GT(tone, 0u);
    mixer->playEffect(2, "beep", true, 0, 1); // its samples had gone: decoded again
    EXPECT_EQ(mixer->busyVoices(), 2);
    size_t both = mixer->decodedBytes();
    EXPECT_GT(both, tone); // both sound, neither may go
    mixer->stopEffect(1);
    mixer->stopEffect(2);
    EXPECT_NEAR(mixer->loadedLength("beep"), *mp3Duration(beep), 0.002);
    // With both = tone + beep, the difference is the beep's share, the one whose length was just
    // asked for.
    EXPECT_EQ(mixer->decodedBytes(), both - tone); // the silent tone went
    // Closes the first device before the second opens; assigning directly would keep both alive
    // for a moment.
    opened.reset();

    opened = MixerAudioDevice::open(); // the usual budget holds both
    mixer = dynamic_cast<MixerAudioDevice*>(opened.get());
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->loadEffect("beep", beep));
    ASSERT_TRUE(mixer->loadEffect("tone", fixture("tone-vbr-id3.mp3")));
    // Nothing plays here, so the budget alone has to keep both effects decoded.
    EXPECT_EQ(mixer->decodedBytes(), both);
}

// Said in one plain line that the terminal shows without --verbose, beside whatever the
// sound library prints of its own.
TEST(MixerAudioDevice, WithNoSoundDeviceSaysSoOnceAndPlaysSilently)
{
    Driver driver("no-such-driver");
    Trace::instance().clear();
    printAllLines(false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto device = MixerAudioDevice::open();
    std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
    auto events = Trace::instance().take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "log");
    EXPECT_NE(events[0].name.find("No sound device"), std::string::npos);
    // The captured text must be the logged line and its newline, with nothing else on either
    // stream.
    EXPECT_EQ(printed, events[0].name + "\n");
    EXPECT_NE(printed.find("plays silently"), std::string::npos) << printed;
}
