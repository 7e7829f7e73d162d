#pragma once
// Pictures by file name, loaded once. A file that is missing or not a picture gives one
// error line naming it and no texture; the sprite then shows nothing. A whole PNG file is
// decoded when first shown, on a worker thread (see Texture): the director starts the
// pictures of a frame side by side before drawing it, and the drawing waits for them.
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    Handle<Texture> load(const std::string& name);
    Handle<Texture> find(const std::string& name) const;
    void add(const std::string& name, Handle<Texture> texture);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAll();
    // Lets go of the decoded pixels of every picture not on a device, those drawn nowhere yet:
    // they are decoded again when first drawn. Called once a scene has been shown.
    void releaseUndrawnPixels();
    // Waits for every decoding started so far.
    void finishDecoding();
    size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, Handle<Texture>> textures_;
    std::unordered_map<std::string, bool> failed_; // reported once
};

} // namespace engine
