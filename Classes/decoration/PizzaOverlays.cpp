/*
 * Gives each of three categories a resting overlay and a flyer that travels to it from the tray.
 * fly starts two timed actions side by side, one on each sprite, and its callback is where the
 * owner calls land to set the final picture.
 */
#include "decoration/PizzaOverlays.h"

#include <fmt/printf.h>

#include "decoration/DecorationTray.h"
#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// The empty first entries let the category serve as the index.
constexpr Vec2 kOverlayAt[6] = {{}, {}, {}, {373, 470}, {388, 435}, {389, 366}};
} // namespace

std::string PizzaOverlays::appliedPicture(int tag)
{
    // Tag 223 gives Tool_3_use_3.png.
    return fmt::sprintf("Tool_%d_use_%d.png", categoryOf(tag), numberOf(tag));
}

void PizzaOverlays::build(Node& layer)
{
    for (int k = 3; k <= 5; ++k) {
        auto overlay = Sprite::create(fmt::sprintf("Tool_%d_use_1.png", k));
        overlay->setPosition(kOverlayAt[k]);
        overlay->setScale(designScaleX(), designScaleY());
        overlay->setVisible(false);
        layer.addChild(overlay, 61);
        pizzaOverlay[k] = overlay.get();
    }
    for (int k = 3; k <= 5; ++k) {
        auto flyer = Sprite::create(fmt::sprintf("Tool_%d_use_1.png", k));
        flyer->setPosition(parkedPosition);
        flyer->setScale(0);
        layer.addChild(flyer, 10);
        overlayFlyer[k] = flyer.get();
    }
}

void PizzaOverlays::fly(Node& layer, const DecorationTray& tray, int tag, std::function<void()> landed)
{
    int category = categoryOf(tag);
    MenuItem* item = tray.item(category, numberOf(tag));
    Size size = item->getContentSize();
    Sprite* flyer = overlayFlyer[category];
    // The item sits inside the tray, so its centre goes through world space to reach the layer's
    // coordinates.
    flyer->setPosition(layer.convertToNodeSpace(item->convertToWorldSpace({size.width / 2, size.height / 2})));
    flyer->setTexture(appliedPicture(tag));
    // Grows from nothing on the way and shrinks back to 0 on arrival, when the overlay takes its
    // place.
    flyer->runAction(sequence(
        {spawn({moveTo(0.5f, pizzaOverlay[category]->getPosition()), scaleTo(0.5f, designScale())}), scaleTo(0, 0)}));
    // The delay must match the flight's 0.5 seconds: land refuses while the flyer still has an
    // action running.
    pizzaOverlay[category]->runAction(sequence({delayTime(0.5f), show(), callFunc(std::move(landed))}));
}

// A second item of the same overlay tapped during the flight is the one that shows.
bool PizzaOverlays::land(int tag)
{
    int category = categoryOf(tag);
    // The range is tested first because categories 1 and 2 have no flyer: 213 would make flyerIdle
    // follow a null pointer.
    if (tag < 221 || tag > 245 || !flyerIdle(category))
        return false;
    pizzaOverlay[category]->setTexture(appliedPicture(tag));
    return true;
}

} // namespace plum
