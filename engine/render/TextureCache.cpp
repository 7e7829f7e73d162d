#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Handle<Texture> TextureCache::load(const std::string& name)
{
    if (auto found = find(name)) {
        if (found->width() > 0 || found->state() != Texture::State::Blank)
            return found;
        // a file that is not a picture: decoded once, and each later load told as the first
        Texture::report("picture cannot be read: ", name);
        return nullptr;
    }
    auto bytes = Files::instance().readAsset(name);
    const ImageCodec& codec = ImageCodec::instance();
    if (bytes && codec.claimedSize && refusedAsTooLarge(name, codec.claimedSize(*bytes)))
        return nullptr;
    Handle<Texture> texture;
    if (bytes && codec.decode && codec.wholeSize)
        if (auto size = codec.wholeSize(*bytes))
            texture = make<Texture>(name, size->first, size->second, std::move(*bytes), codec.decode);
    if (!texture && bytes && codec.decode) {
        texture = make<Texture>(name, std::move(*bytes), codec.decode); // names it when it cannot be read
        if (texture->state() == Texture::State::Blank) {
            textures_[name] = texture; // the blank, 0 x 0, stands in for the failure
            return nullptr;
        }
    }
    if (!texture) {
        Texture::report(bytes ? "picture cannot be read: " : "picture is missing: ", name);
        return nullptr;
    }
    textures_[name] = texture;
    return texture;
}

// Named with the sizes the header claims and the bound they pass. Nothing is kept: loaded
// again, only the header is read again, and named again (a `missing` event).
bool TextureCache::refusedAsTooLarge(const std::string& name, std::optional<std::pair<int, int>> claimed)
{
    Renderer* device = Renderer::device();
    int largest = std::min(kLargestSide, device ? device->largestSide() : kLargestSide);
    if (!claimed || (claimed->first <= largest && claimed->second <= largest))
        return false;
    reportMissing(name, fmt::format("picture is too large to draw: {} ({} x {}, more than {} x {})", name,
                                    claimed->first, claimed->second, largest, largest));
    return true;
}

Handle<Texture> TextureCache::find(const std::string& name) const
{
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::add(const std::string& name, Handle<Texture> texture) { textures_[name] = texture; }

void TextureCache::removeUnusedTextures()
{
    // A blank holds nothing but its name, and kept it spares decoding the file again.
    auto unused = [](const Texture& t) { return t.referenceCount() == 1 && t.state() != Texture::State::Blank; };
    for (auto it = textures_.begin(); it != textures_.end();)
        it = unused(*it->second) ? textures_.erase(it) : std::next(it);
}

void TextureCache::releasePixels(const std::unordered_set<const Texture*>& kept)
{
    for (auto& [name, texture] : textures_)
        if (!kept.count(texture.get()))
            texture->releasePixels();
}

void TextureCache::finishDecoding()
{
    for (auto& [name, texture] : textures_)
        texture->awaitDecoding();
}

void TextureCache::removeAll() { textures_.clear(); }

} // namespace engine
