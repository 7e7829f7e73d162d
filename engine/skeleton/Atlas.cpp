/*
 * Turns an atlas's JSON text into named pixel rectangles, loads the page picture they lie on and
 * gives each rectangle its texture coordinates. load reads the text and hands it to parse, which
 * throws on damaged input; load turns that into a logged line and null. The regions are filled
 * before the page is loaded, because the coordinates are written into the entries already there.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/RigJson.h"

namespace engine {
namespace {

// Pages are at most this many pixels on a side; a region outside that is a damaged file.
constexpr float kLargestPage = 16384;

Rect readRect(const rig::Json& value, const std::string& name)
{
    if (!value.is_array() || value.size() != 4)
        throw rig::RigError("region \"" + name + "\" is not [x, y, width, height]");
    float r[4];
    for (int i = 0; i < 4; ++i) {
        r[i] = rig::number(value[i], "region \"" + name + "\"");
        // x, y, width and height must each lie in 0 to kLargestPage, so a negative width is
        // refused here too.
        if (r[i] < 0 || r[i] > kLargestPage)
            throw rig::RigError("region \"" + name + "\" lies off the page");
    }
    return {r[0], r[1], r[2], r[3]};
}

} // namespace

std::shared_ptr<const Atlas> Atlas::load(const std::string& file)
{
    auto text = rig::read(file, kFileLimit);
    if (!text) {
        traceMissing(file);
        logError("atlas is missing or too large: " + file);
        return nullptr;
    }
    try {
        return parse(*text, file);
    } catch (const rig::RigError& error) {
        traceMissing(file);
        logError("atlas cannot be read: " + file + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<const Atlas> Atlas::parse(const std::string& text, const std::string& file)
{
    rig::Json json = rig::parse(text);
    auto atlas = std::make_shared<Atlas>();
    atlas->file_ = file;
    atlas->pageName_ = rig::text(rig::member(json, "page"), "\"page\"");
    if (atlas->pageName_.empty())
        throw rig::RigError("\"page\" is empty");
    const rig::Json& regions = rig::member(json, "regions");
    if (!regions.is_object())
        throw rig::RigError("\"regions\" is not an object");
    for (auto it = regions.begin(); it != regions.end(); ++it)
        atlas->regions_[it.key()].pixels = readRect(it.value(), it.key());
    atlas->loadPage();
    return atlas;
}

// The pointer leads into the map and holds as long as the atlas lives, so pictures can keep it.
const AtlasRegion* Atlas::find(const std::string& name) const
{
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

void Atlas::loadPage()
{
    page_ = TextureCache::instance().load(rig::folderOf(file_) + pageName_);
    // Without a usable size the divisions below would be by zero; the coordinates then stay 0.
    if (!page_ || page_->width() <= 0 || page_->height() <= 0)
        return;
    page_->decodeAhead(); // a rig's page is drawn as soon as the rig is
    float w = page_->size().width, h = page_->size().height;
    for (auto& [name, region] : regions_) {
        // On a page 512 wide, a region with x 128 and width 64 gets u0 = 128 / 512 = 0.25 and u1 =
        // 192 / 512 = 0.375.
        region.u0 = region.pixels.minX() / w;
        region.u1 = region.pixels.maxX() / w;
        region.v0 = region.pixels.minY() / h;
        region.v1 = region.pixels.maxY() / h;
    }
}

} // namespace engine
