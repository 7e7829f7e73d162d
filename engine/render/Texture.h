#pragma once
// A picture loaded for drawing. The pixels stay in memory (the renderer uploads them when it
// first draws the texture), and loading measures what drawing needs: whether the picture is
// wholly opaque, and the box of its pixels that are not clear.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    Texture(std::string name, Image image);
    ~Texture() override;
    // A picture whose pixels live only on the device (render targets): never opaque, and
    // visible everywhere until its owner says where it drew (setDrawnBox).
    static Handle<Texture> onDevice(std::string name, int width, int height);
    bool deviceOnly() const { return deviceOnly_; }

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    const Image& image() const { return image_; }
    // Every pixel has full alpha.
    bool opaque() const { return opaque_; }
    // The pixels that are not clear, in texture pixels counted from the lower-left corner.
    Rect visibleBox() const { return visibleBox_; }

    // For a device-only picture: the box (texture pixels from the lower-left corner) outside
    // which every pixel is clear; drawing it then covers only that box.
    void setDrawnBox(const Rect& box) { visibleBox_ = box; }

    // Replaces the pixels (render textures); the renderer uploads them again.
    void setImage(Image image);
    unsigned revision() const { return revision_; }

    // Owned by the renderer that drew it; released through the hook when the texture dies.
    mutable unsigned deviceId = 0;
    mutable unsigned deviceRevision = 0;
    static inline void (*onDestroy)(const Texture&) = nullptr;

private:
    void measure();
    std::string name_;
    Image image_;
    bool opaque_ = false;
    bool deviceOnly_ = false;
    Rect visibleBox_;
    unsigned revision_ = 1;
};

} // namespace engine
