#pragma once
// A picture loaded for drawing. Its pixels are in one of a few states, each named below, and
// change state only through the calls that say so; no getter waits or decodes.
//
// A picture read from a file keeps the file's bytes. Every decoding of them, the first and
// any later one, is a job for the workers: decodeAhead() hands it over, and whatever needs
// the pixels or their measures waits for it (awaitMeasures, awaitPixels), doing the job
// itself when no worker has taken it yet. Once the renderer has uploaded the pixels they go
// (the device holds them); they come back, decoded again, when a device needs them again.
// The measures (opacity and the boxes below) are those of the first decoding. A decoding
// that fails in any way leaves the picture blank, and its name is given once in the run.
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
    enum class State {
        FileOnly,   // only the file's bytes are held
        Decoding,   // a decoding of them is on the workers (or done and not yet taken in)
        Decoded,    // the pixels are in memory
        OnDevice,   // uploaded: the device and the file's bytes hold them
        DeviceOnly, // a render target: the device alone holds its pixels
        Blank,      // the bytes do not decode to a picture of this size: nothing is drawn
    };
    using Decode = std::function<std::optional<Image>(const std::string&)>;

    // Pixels made by code (text, a test's picture): always in memory, measured now.
    Texture(std::string name, Image image);
    // A `width` x `height` picture whose pixels `decode` makes from a file's `encoded` bytes;
    // nothing is decoded yet.
    Texture(std::string name, int width, int height, std::string encoded, Decode decode);
    // A picture from a file whose size only decoding tells (the file is not whole): decoded
    // now, waited for; blank, 0 x 0, when it does not decode.
    Texture(std::string name, std::string encoded, Decode decode);
    ~Texture() override;
    // A picture whose pixels live only on the device (render targets): never opaque, and
    // visible everywhere until its owner says where it drew (setDrawnBox).
    static Handle<Texture> onDevice(std::string name, int width, int height);

    State state() const { return state_; }
    bool deviceOnly() const { return state_ == State::DeviceOnly; }
    bool holdsPixels() const { return state_ == State::Decoded; }
    // The measures below are known: the picture has been decoded once (or needs no decoding).
    bool measured() const { return measured_; }

    // Hands a decoding of a picture held as file bytes only to the workers (unless the budget
    // below is spent, or it has long been shown and not drawn, below); takes in one that has
    // finished. Never waits.
    void decodeAhead() const;
    // The pixels of pictures from files decoded (or decoding) ahead and not yet uploaded nor
    // let go. Past the budget no later decoding (of a picture measured before) is handed over
    // ahead, unless none is held; each upload frees room for the next (onAheadFreed).
    static long pixelsAhead() { return pixelsAhead_; }
    static constexpr long kAheadBudget = 1536 * 1024;
    static inline std::function<void()> onAheadFreed;
    // Called after each frame that showed the picture and did not upload it (under a fade's
    // veil, under a pop-up's backdrop): its pixels stay, ready for the frame that uncovers it,
    // for kIdleFrames such frames. Then they go, and until a drawing uploads it, it is not
    // decoded ahead again (a hit area kept under the backdrop); that drawing decodes it.
    void shownNotDrawn() const;
    // What a picture not drawn for so many frames holds goes: its pixels, above, and the
    // device's copy (the renderer's sweep). Five seconds at sixty frames a second.
    static constexpr unsigned long kIdleFrames = 300;
    // Waits until the measures are known, decoding the picture when they are not.
    void awaitMeasures() const;
    // Waits until the pixels are in memory, decoding them when they are not, and returns them
    // (none for a blank picture or a render target).
    const Image& awaitPixels() const;
    // Waits for a decoding handed to the workers; begins none.
    void awaitDecoding() const;
    // Frees pixels that the file's bytes can make again (waiting for a decoding under way);
    // begins no decoding.
    void releasePixels() const;

    // Called by a renderer once the device holds the pixels, and once it has let go of its
    // copy: pixels that the file's bytes can make again are freed at the upload.
    void pixelsUploaded() const;
    void deviceCopyFreed() const;
    // A later upload has pixels to send: kept, or decoded again from the file's bytes.
    bool uploadsAgain() const { return state_ != State::DeviceOnly && state_ != State::Blank; }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The measures, known once measured() (before: not opaque, nothing visible, nothing hidden).
    // Every pixel has full alpha.
    bool opaque() const { return coverage_.opaque; }
    // The pixels that are not clear, in texture pixels counted from the lower-left corner.
    Rect visibleBox() const { return coverage_.visible; }
    // The largest box whose every pixel has full alpha, in texture pixels from the lower-left
    // corner (empty when none): what the picture hides of what lies under it.
    Rect opaqueBox() const { return coverage_.opaqueBox; }

    // For a device-only picture: the box (texture pixels from the lower-left corner) outside
    // which every pixel is clear; drawing it then covers only that box.
    void setDrawnBox(const Rect& box) { coverage_.visible = box; }

    // Replaces the pixels (render textures); the renderer uploads them again.
    void setImage(Image image);
    unsigned revision() const { return revision_; }

    // Names a picture that cannot be shown ("picture is missing: " and the name), once in the
    // run for each name and problem; each time, a `missing` trace event (reportMissing).
    static void report(const std::string& problem, const std::string& name);

    // Owned by the renderer that drew it; released through the hook when the texture dies.
    mutable unsigned deviceId = 0;
    mutable unsigned deviceRevision = 0;
    mutable unsigned long deviceFrame = 0; // the renderer's frame that last drew it
    static inline void (*onDestroy)(const Texture&) = nullptr;

    struct Coverage {
        bool opaque = false;
        Rect visible;
        Rect opaqueBox;
    };
    class Decoding;

private:
    void post() const;
    void takeIn() const;
    void settleAhead() const;
    void measure();

    std::string name_;
    int width_ = 0, height_ = 0;
    mutable State state_ = State::Decoded;
    mutable Image image_;                                // rgba empty unless Decoded
    mutable std::shared_ptr<const std::string> encoded_; // the file's bytes, if any
    Decode decode_;
    mutable std::shared_ptr<Decoding> decoding_; // while Decoding
    mutable bool measured_ = false;
    mutable unsigned long undrawnFrames_ = 0; // frames that showed it and did not draw it, since its upload
    mutable long ahead_ = 0;                  // its pixels counted in pixelsAhead_
    static inline long pixelsAhead_ = 0;
    mutable Coverage coverage_;
    unsigned revision_ = 1;
};

} // namespace engine
