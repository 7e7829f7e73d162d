#pragma once
// The chef cleaning phase's list of eight clean caps: a scrolled column of thumbnails on a
// side panel, paged by two arrows. A tap throws the cap from its thumbnail onto the chef's
// head; a tap on the cap he wears takes it off.
#include <array>
#include <functional>

#include "engine/input/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ScrollView.h"
#include "phase/ClearButtons.h"
#include "phase/GxSkeletonSprite.h"

namespace plum {

class CapList {
public:
    // The list and its thumbnails on the scene (z 22); the rest waits for the chef.
    void CapScroll(engine::Layer* scene);
    // The panel with its arrows, the bone caps, the dirty cap and the flying copy.
    void buildPanelAndCaps(engine::Layer* scene, engine::SkeletonNode* chef);
    // Opens on page one (thumbnails 1 to 5).
    void open();
    // Closes at once (another tool was picked).
    void panel_hide();
    bool isOpen() const { return capList->isVisible(); }
    void next_Action();
    void prev_Action();
    void Menu_Action1(engine::Ref* sender);

    // True while taps on the list must be refused (the board or the sewing pop-up is open).
    std::function<bool()> refused;
    // A cap put on: n, and the thumbnail's centre in the layer.
    std::function<void(int n, engine::Vec2 at)> onPutOn;
    // The flight has landed.
    std::function<void()> onLanded;
    // Buttons that thumbnails outside the band leave their taps: on page one the sixth and
    // seventh lie over the lower arrow and the board's thumb, on page two the fourth and
    // fifth over the next arrow and the upper one.
    ClearButtons keptClear;

    engine::ScrollView* capList = nullptr;
    std::array<engine::MenuItemImage*, 9> capThumbs{};
    engine::Sprite* capPanel = nullptr;
    engine::MenuItemImage* capNextArrow = nullptr;
    engine::MenuItemImage* capPrevArrow = nullptr;
    std::array<GxSkeletonSprite*, 9> boneCaps{};
    GxSkeletonSprite* dirtyCap = nullptr;
    engine::Sprite* flyingCap = nullptr;
    engine::ParticleSystem* capSparkle = nullptr;
    int touchLock = 0;
    int wornCap = 0;
    int chosenCap = 1;

private:
    engine::Vec2 centreInLayer(engine::Node* item) const;
    void putOn(int n, engine::MenuItemImage* thumb, engine::Vec2 at);
    void Tool();
    engine::Layer* scene_ = nullptr;
    engine::SkeletonNode* chef_ = nullptr;
};

} // namespace plum
