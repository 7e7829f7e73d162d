#include "engine/scene/FramePictures.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Clips are not followed: a picture clipped away now (a scroll view's next page) is decoded
// as though it showed, and is ready when it scrolls in.
FramePictures::FramePictures(Node& root, const Renderer& drawing) : drawing_(&drawing)
{
    root.visit(*this, Affine::identity(), 1.0f);
}

FramePictures FramePictures::ofEveryNode(Node& root)
{
    FramePictures every(nullptr);
    root.forEachInDrawingOrder([&](Node& node) {
        node.draw(every, Affine::identity(), 1.0f);
        node.offerHeldPictures(every);
    });
    return every;
}

void FramePictures::note(const Texture* picture)
{
    if (picture && known_.insert(picture).second)
        pictures_.push_back(picture);
}

void FramePictures::drawQuad(const Quad& quad) { note(quad.texture); }

bool FramePictures::offer(const Texture& picture)
{
    note(&picture);
    return false;
}

// In the walk of every node nothing is decoded: what is noted there is let go of.
void FramePictures::upcoming(const Texture& picture)
{
    if (!drawing_)
        note(&picture);
    else if (!known_.count(&picture) && std::find(upcoming_.begin(), upcoming_.end(), &picture) == upcoming_.end())
        upcoming_.push_back(&picture);
}

void FramePictures::decodeAhead(const Texture* picture)
{
    picture->decodeAhead();
    if (picture->state() == Texture::State::FileOnly && !picture->hasRoomAhead())
        heldBack_.push_back(picture);
}

void FramePictures::decodeAhead()
{
    heldBack_.clear();
    for (const Texture* picture : pictures_)
        decodeAhead(picture);
    for (const Texture* picture : upcoming_)
        if (!known_.count(picture)) // shown after all, further on in the walk
            decodeAhead(picture);
}

void FramePictures::handOverHeldBack()
{
    std::erase_if(heldBack_, [](const Texture* picture) {
        picture->decodeAhead();
        return picture->state() != Texture::State::FileOnly;
    });
}

void FramePictures::awaitDecoding() const
{
    for (const Texture* picture : pictures_)
        picture->awaitDecoding();
}

} // namespace engine
