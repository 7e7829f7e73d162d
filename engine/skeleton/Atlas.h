#pragma once
// The page picture of a rig and the named regions on it. Immutable once read, and shared by
// every skeleton made from it.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct AtlasRegion {
    Rect pixels;                          // from the page's upper-left corner, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // on the page; v = 0 at the top row
};

class Atlas {
public:
    // Reads the atlas and its page picture (beside the atlas file). A missing or damaged atlas
    // gives one error line naming it and null; a missing page only leaves nothing to draw.
    static std::shared_ptr<const Atlas> load(const std::string& file);
    // The same from text already read; throws rig::RigError.
    static std::shared_ptr<const Atlas> parse(const std::string& text, const std::string& file);

    const std::string& file() const { return file_; }
    // The page as named in the atlas, and as loaded (null when it could not be had).
    const std::string& pageName() const { return pageName_; }
    const Texture* page() const { return page_.get(); }
    const AtlasRegion* find(const std::string& name) const;
    size_t regionCount() const { return regions_.size(); }

    // Larger files are refused unread, in bytes.
    static constexpr size_t kFileLimit = 1u << 20;

private:
    void loadPage();
    std::string file_;
    std::string pageName_;
    Handle<Texture> page_;
    std::unordered_map<std::string, AtlasRegion> regions_;
};

} // namespace engine
