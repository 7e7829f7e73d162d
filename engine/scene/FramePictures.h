#pragma once
// What a frame will draw, taken from the drawing itself: the node is visited against a
// renderer that draws nothing and notes the picture of each quad and each picture a node
// offers (Renderer::offer), where the renderer that will draw the frame would show it. No
// node lists its pictures a second time, so whatever draws is counted. A shown node's
// upcoming picture (an animation's next frame) is noted apart: decoded ahead, not shown.
// The director hands the decoding of these to the workers before it draws (largest first,
// side by side) and the rest as uploads free room, a fade keeps them when it lets go of the
// outgoing scene, and after a scene's first frame the pixels of every other picture go.
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Node;

class FramePictures : public Renderer {
public:
    // The pictures a visit of `root` would draw now on `drawing`'s current target.
    FramePictures(Node& root, const Renderer& drawing);
    // Every picture the nodes of the subtree hold: those they draw now, hidden ones and those
    // off the screen too, and those they may draw (Node::offerHeldPictures). What a fade lets
    // go of once it has hidden the scene.
    static FramePictures ofEveryNode(Node& root);

    // The pictures shown, in drawing order, each once; and the same as a set, to look up.
    const std::vector<const Texture*>& pictures() const { return pictures_; }
    const std::unordered_set<const Texture*>& pictureSet() const { return known_; }
    // Hands the decoding of each picture held as file bytes only to the workers, the shown
    // ones first; those the budget of pixels ahead holds back wait for handOverHeldBack().
    void decodeAhead();
    // Hands over the decodings held back that the budget has room for now (after an upload).
    void handOverHeldBack();
    // Waits for all of them to be decoded.
    void awaitDecoding() const;

    void drawQuad(const Quad& quad) override;
    bool offer(const Texture& picture) override;
    void upcoming(const Texture& picture) override;
    bool shows(const Rect& worldBounds) const override { return !drawing_ || drawing_->shows(worldBounds); }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void flush() override {}

private:
    explicit FramePictures(const Renderer* drawing) : drawing_(drawing) {}
    void note(const Texture* picture);
    void decodeAhead(const Texture* picture);
    const Renderer* drawing_; // null: everywhere
    std::vector<const Texture*> pictures_;
    std::unordered_set<const Texture*> known_;
    std::vector<const Texture*> upcoming_; // what shown nodes will show soon, not shown now
    std::vector<const Texture*> heldBack_; // by the budget, in the order they were met
};

} // namespace engine
