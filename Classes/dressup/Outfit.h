#pragma once
// What Tobi wears in the dress-up room: every garment of the six categories as a sprite on
// his body (caps on his face skeleton), hidden at scale 0 until worn, and the two flying
// copies that carry a chosen item from its thumbnail to him. A put-on shows the new item
// after its 0.5 s flight and only then hides the one worn before (Tool).
#include <array>
#include <vector>

#include "dressup/WardrobeList.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

class GxSkeletonSprite;

class Outfit {
public:
    struct Parts {
        engine::Node* layer;
        engine::Sprite* body;
        engine::SkeletonNode* skeleton;
        engine::Sprite* defaultShirt;
        engine::Sprite* defaultPants;
        std::array<WardrobeList*, kCategoryCount> lists;
    };
    // Caps, flyingCap, then pants, shirt and coat n for n = 1..7, aprons, bows, flyingItem.
    void build(const Parts& parts);

    // An accepted tap on thumbnail n of category c, at the thumbnail's centre in the layer.
    // Puts n on, or takes it off when it is the worn one.
    void tap(Category c, int n, engine::Vec2 tapPoint);
    void putOn(Category c, int n, engine::Vec2 tapPoint);
    void takeOff(Category c, int n);
    // The end of a put-on: every item of the category but keptItem goes. The category is the
    // one of the tap, not of the list shown now, so Done in mid-flight leaves one item worn.
    void Tool(Category c);
    // The flying copy takes the first picture of a category as its frame (an icon tap).
    void frameFlyerFor(Category c);

    int worn(Category c) const { return wornItem[c]; }
    engine::Sprite* item(Category c, int n) const { return items[c][n]; }

    std::array<int, kCategoryCount> wornItem{};
    int keptItem = 1;
    engine::Sprite* flyingItem = nullptr;
    engine::Sprite* flyingCap = nullptr;

private:
    engine::Sprite* addItem(Category c, int n, engine::Node* parent, int z);
    void flyItem(Category c, int n, engine::Vec2 tapPoint);
    void moveAprons(engine::Vec2 to, float delay);

    Parts parts_{};
    std::array<std::vector<engine::Sprite*>, kCategoryCount> items; // index 0 unused
};

} // namespace plum
