#include "engine/audio/Mp3Duration.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// kbit/s by [MPEG-1 or not][layer - 1][bitrate index]; index 0 (free format) and 15 are refused.
constexpr int kBitrates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000}; // MPEG-1; halved for MPEG-2, quartered for 2.5

struct Frame {
    int version = 0; // 1 MPEG-1, 2 MPEG-2, 3 MPEG-2.5
    int layer = 0;
    int sampleRate = 0;
    int samples = 0; // per channel in this frame
    size_t size = 0; // bytes, header included
    bool mono = false;
    bool crc = false;
    bool sameStream(const Frame& o) const
    {
        return version == o.version && layer == o.layer && sampleRate == o.sampleRate;
    }
};

bool readFrame(const uint8_t* p, Frame& f)
{
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return false;
    int versionBits = (p[1] >> 3) & 3, layerBits = (p[1] >> 1) & 3;
    int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || rateIndex == 3 || (p[3] & 3) == 2)
        return false; // reserved values: not a header, most likely a sync pattern in data
    f.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 3;
    f.layer = 4 - layerBits;
    int kbits = kBitrates[f.version == 1 ? 0 : 1][f.layer - 1][bitrateIndex];
    if (kbits == 0)
        return false;
    f.sampleRate = kSampleRates[rateIndex] >> (f.version - 1);
    f.crc = !(p[1] & 1);
    f.mono = (p[3] >> 6) == 3;
    size_t padding = (p[2] >> 1) & 1;
    size_t bits = static_cast<size_t>(kbits) * 1000;
    if (f.layer == 1) {
        f.samples = 384;
        f.size = (12 * bits / f.sampleRate + padding) * 4;
    } else {
        f.samples = f.layer == 3 && f.version != 1 ? 576 : 1152;
        f.size = (f.samples / 8) * bits / f.sampleRate + padding;
    }
    return f.size > 4;
}

size_t skipId3v2(std::string_view data)
{
    size_t pos = 0;
    while (data.size() - pos >= 10 && data.compare(pos, 3, "ID3") == 0) {
        auto p = reinterpret_cast<const uint8_t*>(data.data() + pos);
        if (p[6] & 0x80 || p[7] & 0x80 || p[8] & 0x80 || p[9] & 0x80)
            break; // not a synch-safe size: not a tag after all
        size_t size = (size_t(p[6]) << 21) | (size_t(p[7]) << 14) | (size_t(p[8]) << 7) | p[9];
        size_t total = 10 + size + ((p[5] & 0x10) ? 10 : 0); // a footer repeats the header
        if (total > data.size() - pos)
            return data.size();
        pos += total;
    }
    return pos;
}

uint32_t bigEndian32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

struct StreamTag {
    long long frames = -1; // audio frames it declares; -1 for none
    int delay = 0;         // samples the encoder put before the sound, and after it
    int padding = 0;
};

// A Xing/Info or VBRI frame carries the stream's numbers, not audio. An encoder extension after
// the Xing fields gives the samples of silence added at both ends, which decoders that play
// gaplessly leave out. Nothing when the frame is plain audio.
std::optional<StreamTag> tagFrame(const uint8_t* p, const Frame& f)
{
    StreamTag tag;
    size_t sideInfo = f.version == 1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
    size_t xing = 4 + (f.crc ? 2 : 0) + sideInfo;
    if (f.layer == 3 && xing + 8 <= f.size &&
        (std::memcmp(p + xing, "Xing", 4) == 0 || std::memcmp(p + xing, "Info", 4) == 0)) {
        uint32_t flags = bigEndian32(p + xing + 4);
        size_t at = xing + 8;
        if ((flags & 1) && at + 4 <= f.size)
            tag.frames = bigEndian32(p + at);
        at += ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
        // The extension begins with the encoder's name; only this layout is known.
        bool extension = at + 24 <= f.size && std::memcmp(p + at, "LAME", 4) == 0;
        if (extension) {
            const uint8_t* d = p + at + 21;
            tag.delay = (d[0] << 4) | (d[1] >> 4);
            tag.padding = ((d[1] & 0x0F) << 8) | d[2];
        }
        return tag;
    }
    if (f.size >= 36 + 18 && std::memcmp(p + 36, "VBRI", 4) == 0) {
        tag.frames = bigEndian32(p + 36 + 14);
        return tag;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> mp3Duration(std::string_view data)
{
    size_t pos = skipId3v2(data);
    size_t end = data.size();
    if (end - pos >= 128 && data.compare(end - 128, 3, "TAG") == 0)
        end -= 128;
    auto bytes = reinterpret_cast<const uint8_t*>(data.data());

    Frame stream, f, next;
    bool haveStream = false, chained = false;
    long long frames = 0;
    StreamTag tag;
    while (pos + 4 <= end) {
        bool ok = readFrame(bytes + pos, f) && (!haveStream || f.sameStream(stream)) && f.size <= end - pos;
        // Away from a chain of frames a header must be confirmed by the next one (or by the
        // end of the data): two bytes of 0xFFF in garbage are not enough.
        if (ok && !chained) {
            size_t after = pos + f.size;
            ok = end - after < 4 || (readFrame(bytes + after, next) && next.sameStream(f));
        }
        if (!ok) {
            chained = false;
            ++pos;
            continue;
        }
        if (!haveStream) {
            stream = f;
            haveStream = true;
            if (auto found = tagFrame(bytes + pos, f)) {
                tag = *found;
                pos += f.size;
                chained = true;
                continue;
            }
        }
        ++frames;
        pos += f.size;
        chained = true;
    }
    if (frames == 0)
        return std::nullopt;
    // A tag that declares fewer frames than are there was written for the audio; what follows
    // is padding or another file glued on. A file cut short has lost its end padding.
    long long padding = tag.padding;
    if (tag.frames > 0 && tag.frames <= frames)
        frames = tag.frames;
    else if (tag.frames > 0)
        padding = 0;
    long long samples = frames * stream.samples;
    if (samples > tag.delay + padding)
        samples -= tag.delay + padding;
    return static_cast<double>(samples) / stream.sampleRate;
}

} // namespace engine
