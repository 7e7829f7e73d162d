#include <gtest/gtest.h>

#include <random>

#include "engine/audio/Mp3Duration.h"
#include "engine/core/Files.h"

using namespace engine;
using namespace std::string_literals; // the headers hold NUL bytes

namespace {

std::string fixture(const std::string& name)
{
    auto bytes = Files::readFile(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// MPEG-1 layer III at 128 kbit/s: at 44.1 kHz 417 bytes a frame, 418 with the padding bit;
// at 48 kHz (rate index 1) 384.
std::string frames(int count, int rateIndex = 0)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        bool padded = i % 3 == 0;
        size_t size = 144 * 128000 / (rateIndex == 0 ? 44100 : 48000) + (padded ? 1 : 0);
        std::string frame(size, '\0');
        frame[0] = '\xFF';
        frame[1] = '\xFB';
        frame[2] = static_cast<char>(0x90 | (rateIndex << 2) | (padded ? 0x02 : 0));
        frame[3] = '\x00';
        out += frame;
    }
    return out;
}

std::string id3v2(const std::string& body)
{
    size_t n = body.size();
    std::string header = "ID3\x03\x00\x00"s;
    for (int shift : {21, 14, 7, 0})
        header += static_cast<char>((n >> shift) & 0x7F);
    return header + body;
}

constexpr double kFrame = 1152.0 / 44100;

} // namespace

TEST(Mp3Duration, MeasuresEncodedFilesAsTheyPlay)
{
    struct Case {
        const char* file;
        double seconds;
    } cases[] = {
        {"beep-cbr.mp3", 0.5},             // Info frame: the encoder's delay and padding left out
        {"tone-vbr-id3.mp3", 1.0},         // Xing frame, ID3v2 in front, ID3v1 behind
        {"low-mpeg2-untagged.mp3", 0.396}, // 11 frames of 576 samples at 16 kHz
    };
    for (auto& c : cases) {
        auto seconds = mp3Duration(fixture(c.file));
        ASSERT_TRUE(seconds) << c.file;
        EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.file;
    }
}

TEST(Mp3Duration, CountsWholeFramesAcrossTagsAndGarbage)
{
    EXPECT_NEAR(*mp3Duration(frames(100)), 100 * kFrame, 1e-12);

    // A tag whose body looks like frames of another stream (48 kHz) must be stepped over whole.
    std::string lookalike = frames(5, 1);
    EXPECT_NEAR(*mp3Duration(id3v2(lookalike) + frames(10)), 10 * kFrame, 1e-12);

    // Garbage between frames, with stray sync bytes in it, is passed over.
    std::string garbage = "\xFF\xFB junk \xFF\xFB\x90\x00 more \xFF\xE0"s;
    EXPECT_NEAR(*mp3Duration(frames(20) + garbage + frames(30)), 50 * kFrame, 1e-12);

    // An ID3v1 tag at the end is not a frame, even when it holds sync bytes.
    std::string v1 = "TAG" + std::string(125, '\xFF');
    EXPECT_NEAR(*mp3Duration(frames(7) + v1), 7 * kFrame, 1e-12);
}

TEST(Mp3Duration, LeavesOutAFrameCutOffByTheEnd)
{
    std::string whole = frames(40);
    EXPECT_NEAR(*mp3Duration(whole.substr(0, whole.size() - 10)), 39 * kFrame, 1e-12);

    // A cut encoded file keeps what it still holds; every cut is read safely.
    std::string tone = fixture("tone-vbr-id3.mp3");
    auto half = mp3Duration(tone.substr(0, tone.size() / 2));
    ASSERT_TRUE(half);
    EXPECT_GT(*half, 0.3);
    EXPECT_LT(*half, 0.7);
    std::string beep = fixture("beep-cbr.mp3");
    for (size_t n = 0; n <= beep.size(); ++n) {
        auto seconds = mp3Duration(std::string_view(beep).substr(0, n));
        EXPECT_LE(seconds.value_or(0), 0.5 + 2 * kFrame) << n;
    }
}

TEST(Mp3Duration, FindsNothingInWhatIsNotAnMp3)
{
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string cases[] = {
        "",
        "ID3",
        id3v2(std::string(50, 'x')),
        "ID3\x03\x00\x00\x7F\x7F\x7F\x7F"s + frames(3), // a tag that claims more than the file holds
        std::string(4096, '\0'),
        std::string(4096, '\xFF'),
        "\x89PNG\r\n\x1A\n"s + std::string(200, '\0'),
        frames(1).substr(0, 4), // a header with nothing behind it
        noise,
    };
    for (auto& bytes : cases)
        EXPECT_FALSE(mp3Duration(bytes)) << bytes.size() << " bytes";
}
