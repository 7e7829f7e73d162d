/*
 * Builds sprites and particles and runs the short action sequences that move tools, icons, markers
 * and banners. Nothing is stored here: position, scale, visibility and opacity of the nodes are
 * the state, and callers pass the nodes in. The animated moves only start their actions and return
 * at once, so a caller must not expect a tool to be home when the call comes back.
 */
#include "cleaning/ToolKit.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

Sprite* ToolKit::addSprite(Node* parent, const std::string& file, Vec2 at, int z, float scale)
{
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite.get();
}

ParticleSystem* ToolKit::addParticles(Node* parent, const std::string& file, Vec2 at, float scale, int z, bool running)
{
    auto system = ParticleSystem::create(file);
    system->setPosition(at);
    system->setScale(scale);
    if (!running)
        system->stopSystem();
    parent->addChild(system, z);
    return system.get();
}

GxSkeletonSprite* ToolKit::onFace(const std::string& file, SkeletonNode* chef, float x, float y)
{
    auto sprite = GxSkeletonSprite::create(file.c_str(), chef);
    // The blank sprite gets its skeleton and parent here, so the bone is attached the same way in
    // both cases.
    if (!sprite) {
        sprite = make<GxSkeletonSprite>();
        sprite->skeletonNode = chef;
        chef->addChild(sprite, 0);
    }
    sprite->AttachBone("face", x, y);
    return sprite.get();
}

Sprite* ToolKit::addMarker(Node* scene, int z)
{
    auto marker = Sprite::create("hint1234.png");
    marker->setPosition(parkedPosition);
    marker->runAction(repeatForever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1.0f)})));
    scene->addChild(marker, z);
    return marker.get();
}

void ToolKit::placeMarker(Sprite* marker, Vec2 at) { marker->setPosition(at); }

void ToolKit::park(Node* node) { node->setPosition(parkedPosition); }

void ToolKit::retireMarker(Sprite* marker)
{
    // The endless pulse must stop first, or its next step would scale the marker up again.
    marker->stopAllActions();
    marker->setScale(0);
}

// With 2 targets, three calls answer false, true, false: the count runs on to 3 and no longer
// equals the target.
bool ToolKit::clearOne(int& cleared, int targets) { return ++cleared == targets; }

void ToolKit::popBanner(Sprite* banner)
{
    // A hide still running would shrink the banner against the pop.
    banner->stopAllActions();
    banner->setScaleX(0);
    banner->runAction(scaleTo(0.05f, designScale()));
}

void ToolKit::hideBanner(Sprite* banner) { banner->runAction(scaleTo(0.2f, 0.0f)); }

void ToolKit::returnToIcon(Node* tool, Node* icon, float delay)
{
    tool->runAction(sequence({delayTime(delay), moveTo(0.25f, icon->getPosition()), place(parkedPosition)}));
    // With no delay the icon appears at 0.24 s, just before the tool lands at 0.25 s, so the shelf
    // place does not look empty in between.
    iconBackAfter(icon, delay + 0.24f);
}

void ToolKit::iconBackAfter(Node* icon, float seconds)
{
    icon->runAction(sequence({delayTime(seconds), fadeTo(0, 255)}));
}

void ToolKit::homeAndWiggle(Node* tool, Node* icon)
{
    tool->runAction(sequence({moveTo(0.2f, icon->getPosition()), hide()}));
    // Both sequences run side by side, so the icon appears as the tool vanishes at 0.2 s. The tool
    // stays invisible afterwards and has to be shown again for its next use.
    showAndWiggle(icon, 0.2f);
}

void ToolKit::showAndWiggle(Node* icon, float delay)
{
    icon->runAction(sequence({delayTime(delay), show(), rotateBy(0.1f, 10), rotateBy(0.1f, -10)}));
}

// A rest still running gives way to the new one: the stove's starts again at every lift, and
// the earlier one's fade would otherwise end it before its 0.8 s.
void ToolKit::slowCooldown(Node* icon)
{
    constexpr int kRestTag = 7303;
    icon->stopActionByTag(kRestTag);
    icon->setOpacity(254);
    // 254 looks like full opacity yet fails the test in pickable. The tag lets a new rest replace
    // only the old one, leaving the icon's other actions running.
    icon->runAction(sequence({delayTime(0.7f), fadeTo(0.1f, 255)}))->setTag(kRestTag);
}

void ToolKit::slideIn(Node* node, Vec2 to, float delay, bool eased)
{
    auto move = moveTo(0.5f, to);
    node->runAction(sequence({delayTime(delay), eased ? easeBackInOut(move) : move}));
}

void ToolKit::attentionPulse(Node* icon)
{
    // The pulse ends at the design scale, whatever scale the icon had before.
    icon->runAction(sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())}));
}

bool ToolKit::pickable(Node* icon, Vec2 point)
{
    // The match is exact, so an icon still fading in is refused. Visibility is not looked at.
    return icon->getBoundingBox().contains(point) && icon->getOpacity() == 255;
}

} // namespace plum
