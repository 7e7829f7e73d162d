#pragma once
// A picture loaded for drawing. Loading measures what drawing needs: whether the picture is
// wholly opaque, and the box of its pixels that are not clear. The renderer uploads the
// pixels when it first draws the texture; a picture that keeps the file bytes it was decoded
// from then lets its pixels go, and decodes them again when a later device asks.
//
// A picture read from a whole file is decoded on a worker thread once startDecoding() asks
// (a drawing about to show it), or here when something needs it first: its size is known at
// once, and whatever needs its pixels or their measures waits for them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    Texture(std::string name, Image image);
    // A picture decoded from `encoded` (a file's bytes), which it keeps in place of its pixels
    // once they are on a device.
    Texture(std::string name, Image image, std::string encoded);
    // A `width` x `height` picture whose pixels `decode` makes from `encoded`, not yet begun.
    // Pixels of another size, or none, leave it blank, with one error line naming it.
    using Decode = std::function<std::optional<Image>(const std::string&)>;
    Texture(std::string name, int width, int height, std::string encoded, Decode decode);
    ~Texture() override;
    // A picture whose pixels live only on the device (render targets): never opaque, and
    // visible everywhere until its owner says where it drew (setDrawnBox).
    static Handle<Texture> onDevice(std::string name, int width, int height);
    bool deviceOnly() const { return deviceOnly_; }
    // Hands a decoding not yet begun to the workers.
    void startDecoding() const;
    // Waits for a decoding handed to the workers; begins none.
    void finishStartedDecoding() const;

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    // The pixels, decoded again from the file's bytes when they were let go (empty when the
    // bytes no longer decode to a picture of this size).
    const Image& image() const;
    // Called by a renderer once the device holds the pixels: a picture that can decode them
    // again frees them. Only the upload reads them, so the next upload brings them back.
    void pixelsUploaded() const;
    // The decoded pixels are in memory now; a decoding not yet begun is not begun.
    bool holdsPixels() const { return (!decoding_ || decodingStarted_) && !settled().image_.rgba.empty(); }
    // A later upload has pixels to send: decoded again from the file's bytes, or kept.
    bool uploadsAgain() const { return !deviceOnly_ && (encoded_ || !image_.rgba.empty() || decoding_); }
    // Frees pixels that can be decoded again from the file's bytes (a picture not drawn yet);
    // begins no decoding.
    void releasePixels() const;
    // Every pixel has full alpha.
    bool opaque() const { return settled().opaque_; }
    // The pixels that are not clear, in texture pixels counted from the lower-left corner.
    Rect visibleBox() const { return settled().visibleBox_; }
    // The largest box whose every pixel has full alpha, in texture pixels from the lower-left
    // corner (empty when none): what the picture hides of what lies under it.
    Rect opaqueBox() const { return settled().opaqueBox_; }

    // For a device-only picture: the box (texture pixels from the lower-left corner) outside
    // which every pixel is clear; drawing it then covers only that box.
    void setDrawnBox(const Rect& box) { visibleBox_ = box; }

    // Replaces the pixels (render textures); the renderer uploads them again.
    void setImage(Image image);
    unsigned revision() const { return revision_; }

    // Owned by the renderer that drew it; released through the hook when the texture dies.
    mutable unsigned deviceId = 0;
    mutable unsigned deviceRevision = 0;
    mutable unsigned long deviceFrame = 0; // the renderer's frame that last drew it
    static inline void (*onDestroy)(const Texture&) = nullptr;

    class Decoding;

private:
    // This texture once its decoding (if any) has finished and been taken in.
    const Texture& settled() const;
    void measure();
    std::string name_;
    mutable Image image_; // rgba empty while only the device and `encoded_` hold the pixels
    std::shared_ptr<const std::string> encoded_;
    mutable std::shared_ptr<Decoding> decoding_; // until its pixels are taken in
    mutable bool decodingStarted_ = false;
    mutable bool opaque_ = false;
    bool deviceOnly_ = false;
    mutable Rect visibleBox_;
    mutable Rect opaqueBox_;
    unsigned revision_ = 1;
};

} // namespace engine
