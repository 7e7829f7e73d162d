#include "engine/scene/FramePictures.h"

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
    root.forEachInDrawingOrder([&](Node& node) { node.draw(every, Affine::identity(), 1.0f); });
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

void FramePictures::decodeAhead() const
{
    for (const Texture* picture : pictures_)
        picture->decodeAhead();
}

void FramePictures::noteUndrawn() const
{
    for (const Texture* picture : pictures_)
        picture->shownNotDrawn();
}

void FramePictures::awaitDecoding() const
{
    for (const Texture* picture : pictures_)
        picture->awaitDecoding();
}

} // namespace engine
