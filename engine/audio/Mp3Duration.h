#pragma once
// How long an MP3 plays, read from its frame headers alone (nothing is decoded). The audio
// book needs it to know when an effect has ended on the engine clock.
#include <optional>
#include <string_view>

namespace engine {

// Seconds of audio in the complete MPEG audio frames of `bytes`: ID3v2 tags at the start
// and an ID3v1 tag at the end are skipped, a Xing/Info or VBRI tag frame is not counted as
// audio, garbage between frames is stepped over, and a frame cut off by the end of the
// data is left out. Nothing when no frame is found (not an MP3, or a damaged one).
std::optional<double> mp3Duration(std::string_view bytes);

} // namespace engine
