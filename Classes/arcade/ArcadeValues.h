#pragma once
// What differs between the two arcade scenes in their shared pieces: the countdown, the bar,
// the result pop-up and the completion.
#include "engine/core/Math.h"

namespace plum {

// The font of the arcade scenes' labels, shipped beside the assets.
inline constexpr const char* kLabelFont = "Quicksand-Bold.ttf";

struct ArcadeValues {
    float countdownFadeDelay; // s from a number's appearance to the start of its 0.6 s fade
    float spawnInterval;      // s between spawns once the countdown has said GO
    engine::Vec2 progressFrame;
    engine::Vec2 progressSlash; // in the frame's own space
    const char* goal;
    float progressStep; // per cent of the bar per catch or cut
    float progressTime; // s the fill takes to reach a new count
    const char* completedText;
    int completedFontSize; // 0 keeps the board's size (90)
    const char* completedLine;
    // Replay and Menu answer only at opacity 255, and the Replay tap disarms both.
    bool armedButtons;
};

inline constexpr ArcadeValues kFruitCatching{
    .countdownFadeDelay = 0.25f,
    .spawnInterval = 1.0f,
    .progressFrame = {384, 980},
    .progressSlash = {40, 45},
    .goal = "20",
    .progressStep = 5,
    .progressTime = 0.25f,
    .completedText = "Well Done !!!",
    .completedFontSize = 0,
    .completedLine = "WELL DONE .mp3",
    .armedButtons = false,
};

inline constexpr ArcadeValues kVegetableSlicing{
    .countdownFadeDelay = 0.4f,
    .spawnInterval = 1.5f,
    .progressFrame = {415, 980},
    .progressSlash = {42, 43},
    .goal = "25",
    .progressStep = 4,
    .progressTime = 0.2f,
    .completedText = "Level Completed!!",
    .completedFontSize = 70,
    .completedLine = "LEVEL COMPLETED  .mp3",
    .armedButtons = true,
};

} // namespace plum
