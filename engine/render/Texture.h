#pragma once
// A picture loaded for drawing, and the life of its pixels. A Texture belongs to the game
// thread: only its decoding job runs elsewhere, on its own copy of the file's bytes.
//
// Where its pixels are (state()), and the calls that move them:
//
//   FileOnly --decodeAhead / awaitPixels--> Decoding --taken in--> Decoded
//      ^  ^                                  |                       |
//      |  '-- releasePixels, from either ---'  (a queued job is      | pixelsUploaded
//      |      (or a later failure)              cancelled, a running |
//      |                                        one abandoned)       v
//      '------------------ deviceCopyFreed --------------------- OnDevice
//                                                                    |  ^
//                                            awaitPixels (a reader)  v  | releasePixels
//                                                              DecodedOnDevice
//
// - A picture read from a file keeps the file's bytes for good. Every decoding, the first and
//   any later one, is one job on the workers; what needs the pixels or their measures waits
//   for it (awaitMeasures, awaitPixels), doing the job itself when no worker has taken it yet.
//   decodeAhead() never waits.
// - Pixels decoded ahead are counted against a budget until they are uploaded or let go; a
//   later decoding is held back while it is spent (hasRoomAhead; the director hands it over
//   as uploads free room). Those no frame uploads go after kIdleFrames frames
//   (agePixelsAhead), wherever they were asked for: the walk of a frame, an animation, a rig,
//   a particle system. Pixels a caller waits for (awaitPixels) are its own: not counted.
// - Once the renderer has uploaded them they go from memory. Read again while the device holds
//   its copy, they are DecodedOnDevice: the frames that draw the copy need them not.
// - Only the failure of a first decoding means the file is bad: the picture is Blank for good
//   and named once in the run. A later one (memory running out) is named with its reason, and
//   the picture decodes again when it is next needed.
// - The measures (opacity and the boxes below) are those of the first decoding.
// - The device's side (its copy's name, the revision uploaded, the frame that last drew it) is
//   the renderer's own; it tells the picture only what moves its pixels (pixelsUploaded,
//   deviceCopyFreed), and a dying picture tells the device's renderer (textureGone).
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
        FileOnly,        // only the file's bytes are held
        Decoding,        // a decoding of them is on the workers (or done and not yet taken in)
        Decoded,         // the pixels are in memory
        OnDevice,        // uploaded: the device and the file's bytes hold them
        DecodedOnDevice, // read again while the device holds its copy: both hold them
        DeviceOnly,      // a render target: the device alone holds its pixels
        Blank,           // the bytes do not decode to a picture of this size: nothing is drawn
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

    State state() const;
    bool deviceOnly() const { return state_ == State::DeviceOnly; }
    bool holdsPixels() const { return state_ == State::Decoded; }
    // The measures below are known: the picture has been decoded once (or needs no decoding).
    bool measured() const { return measured_; }

    // Hands a decoding of a picture held as file bytes only to the workers, unless the budget
    // below is spent (see hasRoomAhead) or its pixels went unused for long (agePixelsAhead);
    // takes in one that has finished. Never waits.
    void decodeAhead() const;
    // Whether decodeAhead() would hand its decoding over now, the budget allowing: a first
    // decoding always (the drawing reads its measures before it uploads), a later one while
    // the pixels ahead stay within kAheadBudget, or when none are held.
    bool hasRoomAhead() const;
    // The pixels of pictures from files decoded (or decoding) ahead and not yet uploaded nor
    // let go. Pixels a caller waited for (awaitPixels) are its own and not counted.
    static long pixelsAhead() { return pixelsAhead_; }
    static constexpr long kAheadBudget = 1536 * 1024;
    // Called once after each frame: every picture whose pixels were decoded ahead and that the
    // frame did not upload counts it (under a fade's veil, under a pop-up's backdrop, or not
    // shown at all: a rig's page, a particle picture, an animation's frame whose sprite is
    // hidden). After kIdleFrames such frames they go, and until a drawing uploads it, it is
    // not decoded ahead again (a hit area kept under the backdrop); that drawing decodes it.
    // Decodings that have finished are taken in first, so their pixels are counted too.
    static void agePixelsAhead();
    // What a picture not drawn for so many frames holds goes: its pixels, above, and the
    // device's copy (the renderer's sweep). Five seconds at sixty frames a second.
    static constexpr unsigned long kIdleFrames = 300;
    // Waits until the measures are known, decoding the picture when they are not.
    void awaitMeasures() const;
    // Waits until the pixels are in memory, decoding them when they are not, and returns them
    // (none for a blank picture or a render target). They are the caller's from then on: no
    // longer counted ahead, nor let go for going unused.
    const Image& awaitPixels() const;
    // Waits for a decoding handed to the workers; begins none.
    void awaitDecoding() const;
    // Frees pixels that the file's bytes can make again; a decoding under way is cancelled
    // when no worker has begun it and abandoned when one has, never waited for. Begins none.
    void releasePixels() const;

    // Called by a renderer once the device holds the pixels, and once it has let go of its
    // copy: pixels that the file's bytes can make again are freed at the upload.
    void pixelsUploaded() const;
    void deviceCopyFreed() const;
    // A later upload has pixels to send: kept, or decoded again from the file's bytes.
    bool canUploadAgain() const { return state_ != State::DeviceOnly && state_ != State::Blank; }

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
    // Counts the changes of the pixels (setImage): a renderer holding an older copy uploads.
    unsigned revision() const { return revision_; }

    // Names a picture that cannot be shown ("picture is missing: " and the name), once in the
    // run for each name and problem; each time, a `missing` trace event (reportMissing).
    static void report(const std::string& problem, const std::string& name);

    struct Coverage {
        bool opaque = false;
        Rect visible;
        Rect opaqueBox;
    };
    class Decoding;

private:
    void startDecoding(bool ahead) const;
    void takeInDecoding() const;
    void stopCountingAhead() const;
    void measure();

    std::string name_;
    int width_ = 0, height_ = 0;
    // Where the pixels are in memory; state() adds whether the device holds a copy.
    mutable State state_ = State::Decoded;
    mutable bool deviceCopy_ = false;
    mutable Image image_;                                // rgba empty unless Decoded
    mutable std::shared_ptr<const std::string> encoded_; // the file's bytes, if any
    Decode decode_;
    mutable std::shared_ptr<Decoding> decoding_; // while Decoding
    mutable bool measured_ = false;
    mutable unsigned long undrawnFrames_ = 0; // frames since its pixels were decoded ahead that did not upload them
    mutable long ahead_ = 0;                  // its pixels counted in pixelsAhead_
    static inline long pixelsAhead_ = 0;
    mutable Coverage coverage_;
    unsigned revision_ = 1;
};

} // namespace engine
