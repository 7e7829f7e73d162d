#pragma once
// The six wardrobe categories of the dress-up room, in their fixed order (icon 1 at the top):
// cap, shirt, pants, coat, apron, bow. What differs between them is this table.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace plum {

enum Category { Cap, Shirt, Pants, Coat, Apron, Bow, kCategoryCount };

struct WardrobeCategory {
    const char* thumbnail; // "<name><n>.png", n from 1
    int count;
    float thumbnailScale;
    engine::Vec2 position; // the list's lower-left corner
    engine::Size view;
    engine::Size content;
    float firstY; // thumbnail N sits here in the content, thumbnail 1 at the top
    float pageStep;
    const char* item; // the worn picture, "<name><n>.png"
    int lookTrack;    // the glance at an icon tap
    const char* look;
    bool eyeSound;             // the apron icon rolls no eyes
    engine::Vec2 flightTarget; // where the flying copy lands, in the layer
    const char* sparkleSound;
    engine::Vec2 sparklePlace;
    bool bowSparkle;             // the small sparkle, else the big one
    engine::Size leavingContent; // the sizes Back gives the list as the room is left
    engine::Size leavingView;
};

inline constexpr std::array<WardrobeCategory, kCategoryCount> kWardrobe{{
    {"phase10_CapThumb_",
     8,
     0.6f,
     {640, 200},
     {150, 550},
     {400, 920},
     50,
     610,
     "phase10_cap_",
     0,
     "up_West_happy",
     true,
     {-15, 338},
     "1. sparkle for cap.mp3",
     {397, 846},
     false,
     {400, 890},
     {150, 600}},
    {"phase10_shirtThumb_",
     7,
     0.8f,
     {640, 200},
     {150, 550},
     {400, 810},
     60,
     605,
     "phase10_Shirt_",
     0,
     "left_idle_happy",
     true,
     {390, 417},
     "2. sparkle for top.mp3",
     {387, 364},
     false,
     {400, 780},
     {150, 600}},
    {"phase10_pentThumb_",
     7,
     0.6f,
     {640, 200},
     {150, 570},
     {400, 810},
     50,
     610,
     "phase10_Pent_",
     0,
     "left_idle_happy",
     true,
     {393, 249},
     "3. sparkle for bottom.mp3",
     {387, 364},
     false,
     {400, 780},
     {150, 600}},
    {"phase10_CoatThumb_",
     7,
     0.6f,
     {640, 185},
     {150, 570},
     {400, 817},
     50,
     600,
     "phase10_Coat_",
     1,
     "down_West_happy",
     true,
     {387, 392},
     "4. sparkle for coat.mp3",
     {387, 364},
     false,
     {400, 787},
     {150, 620}},
    {"phase10_appronThumb_",
     8,
     0.8f,
     {640, 200},
     {150, 565},
     {400, 930},
     50,
     610,
     "phase10_appron_",
     1,
     "down_West_happy",
     false,
     {409, 375},
     "5. sparkle for apron.mp3",
     {387, 364},
     false,
     {400, 900},
     {150, 610}},
    {"phase10_BowThumb_",
     8,
     0.8f,
     {640, 195},
     {150, 550},
     {400, 930},
     50,
     600,
     "phase10_bow_",
     1,
     "down_West_happy",
     true,
     {401, 485},
     "6. sparkle for bow.mp3",
     {392, 502},
     true,
     {400, 900},
     {150, 600}},
}};

inline std::string numbered(const char* name, int n) { return name + std::to_string(n) + ".png"; }

// A thumbnail is taken only while its centre is inside the list's window: between these
// heights of the layer, design units.
inline constexpr float kBandBottom = 173;
inline constexpr float kBandTop = 780;

} // namespace plum
