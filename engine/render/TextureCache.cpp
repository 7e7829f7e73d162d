#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Handle<Texture> TextureCache::load(const std::string& name)
{
    if (auto found = find(name))
        return found;
    auto bytes = Files::instance().readAsset(name);
    const ImageCodec& codec = ImageCodec::instance();
    if (bytes && codec.decode && codec.wholeSize)
        if (auto size = codec.wholeSize(*bytes)) {
            auto texture = make<Texture>(name, size->first, size->second, std::move(*bytes), codec.decode);
            textures_[name] = texture;
            return texture;
        }
    std::optional<Image> image;
    if (bytes && codec.decode)
        image = codec.decode(*bytes);
    if (!image) {
        traceMissing(name);
        if (!failed_[name]) {
            failed_[name] = true;
            logError(bytes ? "picture cannot be read: " + name : "picture is missing: " + name);
        }
        return nullptr;
    }
    auto texture = make<Texture>(name, std::move(*image), std::move(*bytes));
    textures_[name] = texture;
    return texture;
}

Handle<Texture> TextureCache::find(const std::string& name) const
{
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::add(const std::string& name, Handle<Texture> texture) { textures_[name] = texture; }

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->referenceCount() == 1 ? textures_.erase(it) : std::next(it);
}

void TextureCache::releaseUndrawnPixels()
{
    for (auto& [name, texture] : textures_)
        texture->releasePixels();
}

void TextureCache::finishDecoding()
{
    for (auto& [name, texture] : textures_)
        texture->finishStartedDecoding();
}

void TextureCache::removeAll() { textures_.clear(); }

} // namespace engine
