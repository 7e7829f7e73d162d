/*
 * Dresses the chef with sprites that are all made in advance and shown or hidden by scale. tap
 * compares the item with wornItem and calls putOn or takeOff. putOn sends a flying copy to him,
 * shows the real item as it lands and ends in Tool, which hides the others of that category. build
 * must run first, because it fills the pointers used by the rest.
 */
#include "dressup/Outfit.h"

#include "engine/actions/Actions.h"
#include "phase/GxSkeletonSprite.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr float kFlight = 0.5f; // seconds from the tap until the item shows on him

Vec2 coatPlace(int n)
{
    if (n == 4)
        return {148, 224};
    return n == 2 || n == 3 ? Vec2{146, 224} : Vec2{146, 220};
}

Vec2 shirtPlace(int n) { return n == 3 ? Vec2{146, 236} : Vec2{146, 242}; }
} // namespace

void Outfit::build(const Parts& parts)
{
    parts_ = parts;
    // The null at index 0 lets garment n land at index n, in step with the picture names, which
    // count from 1.
    for (auto& list : items)
        list.assign(1, nullptr);
    for (int n = 1; n <= kWardrobe[Cap].count; ++n) {
        auto cap = GxSkeletonSprite::create(numbered(kWardrobe[Cap].item, n).c_str(), parts.skeleton);
        if (!cap) {
            // Without the placeholder a failed cap 4 would leave cap 5 at index 4, and later taps
            // would show the wrong cap.
            items[Cap].push_back(addItem(Cap, n, parts.skeleton, 0)); // a blank in its place
            continue;
        }
        cap->AttachBone("face", -10, 290);
        cap->CanUpdateScaling(false);
        cap->CanUpdatePosition(false);
        cap->setScale(0);
        items[Cap].push_back(cap.get());
    }
    auto capFlyer = Sprite::create(numbered(kWardrobe[Cap].item, 1));
    capFlyer->setScale(0);
    capFlyer->setPosition(parts.lists[Cap]->thumbnail(1)->getParent()->getPosition());
    parts.skeleton->addChild(capFlyer, 2);
    flyingCap = capFlyer.get();
    // The 7 equals the count of these three categories in kWardrobe. Tool walks up to that count,
    // so the two must change together. The z orders put coats over shirts and shirts over pants.
    for (int n = 1; n <= 7; ++n) {
        items[Pants].push_back(addItem(Pants, n, parts.body, 0));
        items[Pants][n]->setPosition(150, 97);
        items[Shirt].push_back(addItem(Shirt, n, parts.body, 2));
        items[Shirt][n]->setPosition(shirtPlace(n));
        items[Coat].push_back(addItem(Coat, n, parts.body, 3));
    }
    for (Category c : {Apron, Bow})
        for (int n = 1; n <= kWardrobe[c].count; ++n)
            items[c].push_back(addItem(c, n, parts.body, 4));
    auto flyer = Sprite::create(numbered(kWardrobe[Shirt].item, 1));
    flyer->setScale(0);
    flyer->setPosition(parkedPosition);
    parts.layer->addChild(flyer, 2);
    flyingItem = flyer.get();
}

// Coats, aprons and bows wait, hidden, where their list's first thumbnail stands.
Sprite* Outfit::addItem(Category c, int n, Node* parent, int z)
{
    auto sprite = Sprite::create(numbered(kWardrobe[c].item, n));
    sprite->setScale(0);
    sprite->setPosition(parts_.lists[c]->thumbnail(1)->getParent()->getPosition());
    parent->addChild(sprite, z);
    return sprite.get();
}

void Outfit::tap(Category c, int n, Vec2 tapPoint)
{
    // wornItem changes at the tap, not at the landing. With shirt 3 worn, a tap on 3 takes it off
    // and leaves 0, while a tap on 5 records 5 and shirt 3 goes later, in Tool.
    if (wornItem[c] == n) {
        takeOff(c, n);
        wornItem[c] = 0;
        return;
    }
    putOn(c, n, tapPoint);
    wornItem[c] = n;
}

void Outfit::putOn(Category c, int n, Vec2 tapPoint)
{
    // Set before the actions start, since Tool reads it when the flight ends.
    keptItem = n;
    Sprite* item = items[c][n];
    auto tool = callFunc([this, c] { Tool(c); });
    auto shows = callFunc([item] { item->setScale(1.0f); });
    if (c == Cap) {
        flyingCap->setTexture(numbered(kWardrobe[Cap].item, n));
        // The tap is in the layer's coordinates but the flying cap is a child of the skeleton, so
        // the point goes through world space.
        flyingCap->setPosition(parts_.skeleton->convertToNodeSpace(parts_.layer->convertToWorldSpace(tapPoint)));
        flyingCap->setScale(0);
        flyingCap->runAction(
            sequence({spawn({moveTo(kFlight, kWardrobe[Cap].flightTarget), scaleTo(kFlight, 1.0f)}), tool}));
        if (auto* cap = dynamic_cast<GxSkeletonSprite*>(item))
            cap->CanUpdatePosition(true);
        item->runAction(sequence({delayTime(kFlight), shows}));
        return;
    }
    flyItem(c, n, tapPoint);
    if (c == Shirt || c == Pants) {
        // Shirts and pants already stand in their places, so they only wait out the flight.
        item->runAction(sequence({delayTime(kFlight), shows, tool}));
        Sprite* plain = c == Shirt ? parts_.defaultShirt : parts_.defaultPants;
        // The plain garment goes when the new one shows, so he is not left bare during the flight.
        plain->runAction(sequence({delayTime(kFlight), callFunc([plain] { plain->setScale(0); })}));
        return;
    }
    Vec2 to = c == Coat ? coatPlace(n) : c == Apron ? Vec2{159, 216} : Vec2{159, 324};
    if (c == Bow)
        item->setPosition(parts_.body->convertToNodeSpace(parts_.layer->convertToWorldSpace(tapPoint)));
    // A hidden item moves unseen at scale 0; the move sets its place and also times the moment it
    // shows.
    item->runAction(sequence({moveTo(kFlight, to), shows, tool}));
    if (c == Coat)
        moveAprons({159, 218}, kFlight);
}

void Outfit::flyItem(Category c, int n, Vec2 tapPoint)
{
    // The table holds design units: at a scale of 2 both ways the shirt's 390, 417 becomes 780,
    // 834.
    Vec2 target = kWardrobe[c].flightTarget;
    flyingItem->setTexture(numbered(kWardrobe[c].item, n));
    flyingItem->setPosition(tapPoint);
    flyingItem->setScale(0);
    flyingItem->runAction(sequence({
        spawn(
            {moveTo(kFlight, {target.x * designScaleX(), target.y * designScaleY()}), scaleTo(kFlight, designScale())}),
        callFunc([this] { flyingItem->setScale(0); }),
    }));
}

// An apron sits a little lower on a coat, and every apron moves, worn or not.
void Outfit::moveAprons(Vec2 to, float delay)
{
    for (int n = 1; n <= kWardrobe[Apron].count; ++n) {
        Sprite* apron = items[Apron][n];
        // A coat put on passes its flight time, so the aprons shift as it appears. A coat taken
        // off vanishes at once and passes 0.
        if (delay > 0)
            apron->runAction(sequence({delayTime(delay), place(to)}));
        else
            apron->setPosition(to);
    }
}

void Outfit::takeOff(Category c, int n)
{
    Sprite* item = items[c][n];
    item->setScale(0);
    if (c == Shirt)
        parts_.defaultShirt->setScale(1.0f);
    if (c == Pants)
        parts_.defaultPants->setScale(1.0f);
    if (c == Coat || c == Apron || c == Bow)
        item->setPosition(0, 0);
    if (c == Coat)
        moveAprons({159, 210}, 0);
}

void Outfit::Tool(Category c)
{
    // Hiding all but keptItem needs no record of the earlier one: with 3 kept of 7 shirts, 1, 2
    // and 4 to 7 go to scale 0.
    for (int n = 1; n <= kWardrobe[c].count; ++n)
        if (n != keptItem)
            items[c][n]->setScale(0);
    // The cap's flight has no hiding step of its own, unlike the one in flyItem.
    if (c == Cap)
        flyingCap->setScale(0);
}

void Outfit::frameFlyerFor(Category c) { flyingItem->runAction(animate({numbered(kWardrobe[c].item, 1)}, 0.05f)); }

} // namespace plum
