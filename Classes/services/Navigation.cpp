/*
 * Builds the scene for a place through its registered factory, hands it to the director and
 * remembers it as the target. Until the director reports that target as running, further requests
 * are refused.
 */
#include "services/Navigation.h"

#include <array>

#include "engine/scene/Director.h"
#include "services/TransitionRoundFade.h"

namespace plum {
namespace {

// Level8 has to stay the last Place: its value 9 gives 10 factories, one for each place.
constexpr size_t kPlaces = static_cast<size_t>(Place::Level8) + 1;

struct State {
    std::array<Navigation::Factory, kPlaces> factories;
    engine::Scene* target = nullptr; // the scene a change leads to, until it runs
};

State& state()
{
    static State s;
    return s;
}

bool pending()
{
    auto& s = state();
    // Arrival is noticed here, when someone next asks, by comparing addresses.
    if (s.target && engine::Director::instance().runningScene() == s.target)
        s.target = nullptr;
    return s.target != nullptr;
}

engine::Handle<engine::Scene> build(Place place)
{
    auto& factory = state().factories[static_cast<size_t>(place)];
    return factory ? factory() : nullptr;
}

} // namespace

void Navigation::setFactory(Place place, Factory factory)
{
    state().factories[static_cast<size_t>(place)] = std::move(factory);
}

bool Navigation::isChanging() { return pending(); }

void Navigation::reset() { state().target = nullptr; }

bool Navigation::fadeTo(Place place, float seconds)
{
    if (pending())
        return false;
    auto scene = build(place);
    auto fade = TransitionRoundFade::create(seconds, scene);
    if (!fade)
        return false;
    // The target is the scene behind the fade, not the fade, so requests stay refused while the
    // fade itself is running. A refused fade has returned earlier and leaves no target.
    state().target = scene.get();
    engine::Director::instance().replaceScene(fade);
    return true;
}

bool Navigation::replaceWith(Place place)
{
    if (pending())
        return false;
    auto scene = build(place);
    if (!scene)
        return false;
    state().target = scene.get();
    engine::Director::instance().replaceScene(scene);
    return true;
}

} // namespace plum
