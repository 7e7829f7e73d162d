#pragma once
// Opening a decoration level for a test and reaching into it. The cake and pizza layers are
// raised by 44, so a point of the layer is touched 44 higher on the screen.
#include "Play.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "services/Navigation.h"

namespace test {

inline constexpr float kRaise = 44;

// Until a drawing backend decodes pictures, a picture is known by its size alone (from the
// PNG header), clear all over: enough for the boxes that hit tests and layouts rest on.
inline void decodeSizesAtLeast()
{
    auto& codec = engine::ImageCodec::instance();
    if (codec.decode)
        return;
    codec.decode = [](const std::string& bytes) -> std::optional<engine::Image> {
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
            return std::nullopt;
        auto word = [&](size_t at) {
            return static_cast<int>((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) |
                                    (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]));
        };
        engine::Image image{word(16), word(20), {}};
        image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
        return image;
    };
}

// The level select, then the level: a shortcut past its paging for tests of the level itself.
template <class Level> Level* openLevel(Player& p, plum::Place place)
{
    decodeSizesAtLeast();
    p.wait(3.5);
    p.tap(484, 94 + 44); // Play on the title
    p.waitFor("LevelScreen", 3);
    p.wait(1.1);
    plum::Navigation::fadeTo(place, 0.1f);
    p.wait(0.3);
    p.events.clear(); // what the level itself does from here on
    auto* scene = engine::Director::instance().runningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Level*>(scene->getChildren().front().get()) : nullptr;
}

// A touch at a point of the layer.
inline void tapLayer(Player& p, float x, float y) { p.tap(x, y + kRaise); }

} // namespace test
