#pragma once
// Pictures by file name, loaded once. A file that is missing or not a picture gives no
// texture and one error line naming it in the run; the sprite then shows nothing. A file
// that does not decode is decoded once: its blank stays until removeAll, even unused. A whole PNG
// file is decoded when first shown, on the workers (see Texture): the director hands over
// the pictures of a frame side by side before drawing it, and the drawing waits for them. A
// file that is not whole is decoded at once, to know whether it is a picture at all. A picture
// too large to draw (kLargestSide) is named and gives no texture, and is not decoded.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    Handle<Texture> load(const std::string& name);
    Handle<Texture> find(const std::string& name) const;
    void add(const std::string& name, Handle<Texture> texture);
    // Drops the textures that nothing but the cache holds, but blanks.
    void removeUnusedTextures();
    void removeAll();
    // Lets go of the decoded pixels of every picture held in memory but those `kept`: they are
    // decoded again when next drawn. Called once a scene has been shown.
    void releasePixels(const std::unordered_set<const Texture*>& kept);
    // Waits for every decoding started so far.
    void finishDecoding();
    size_t size() const { return textures_.size(); }

    // No picture of the game is larger than 1024 x 1024. A file whose header claims a side
    // longer than this, or than the device can hold, is refused before it is decoded: the
    // decoding would set aside the pixels first, and a file of a hundred bytes can claim a
    // gigabyte.
    static constexpr int kLargestSide = 4096;

private:
    static bool refusedAsTooLarge(const std::string& name, std::optional<std::pair<int, int>> claimed);

    std::unordered_map<std::string, Handle<Texture>> textures_;
};

} // namespace engine
