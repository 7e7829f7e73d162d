/*
 * Turns one SDL event at a time into at most one host event, and answers false for those it drops.
 * Touch state lives across calls: whether the left button is down, and which small number each SDL
 * finger holds. A press creates that state, moves and releases pass only while it exists, and
 * minimising or hiding the window wipes it, so late releases find nothing and are dropped.
 */
#include "engine/backends/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace engine::backends {

bool WindowInput::translate(const SDL_Event& in, WindowEvent& out)
{
    using Type = WindowEvent::Type;
    switch (in.type) {
    case SDL_QUIT:
        out = {Type::Quit};
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
        out = {Type::Background};
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        out = {Type::Foreground};
        return true;
    case SDL_WINDOWEVENT:
        return translateWindow(in, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key held down makes SDL send repeated presses; only the first press and the release
        // pass. SDLK_AC_BACK is what Android's back key arrives as.
        if (in.key.repeat || (in.key.keysym.sym != SDLK_ESCAPE && in.key.keysym.sym != SDLK_AC_BACK))
            return false;
        out = {in.type == SDL_KEYDOWN ? Type::BackPressed : Type::BackReleased};
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return translateMouse(in, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return translateFinger(in, out);
    default:
        return false;
    }
}

bool WindowInput::translateWindow(const SDL_Event& in, WindowEvent& out)
{
    using Type = WindowEvent::Type;
    switch (in.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The host cancels the touches that were down; their releases must not follow.
        mouseDown_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        fingers_.clear();
        out = {Type::Background};
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        out = {Type::Foreground};
        return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        out = {Type::Resized};
        return true;
    default:
        return false;
    }
}

// The left button is a finger. The mouse is captured while it is down, so that a release
// outside the window still ends the touch.
bool WindowInput::translateMouse(const SDL_Event& in, WindowEvent& out)
{
    using Type = WindowEvent::Type;
    bool motion = in.type == SDL_MOUSEMOTION;
    if ((motion ? in.motion.which : in.button.which) == SDL_TOUCH_MOUSEID)
        return false; // fingers come as fingers
    if (!motion && in.button.button != SDL_BUTTON_LEFT)
        return false;
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    float x = motion ? in.motion.x : in.button.x, y = motion ? in.motion.y : in.button.y;
    // Filled in before the button state is checked, so out may be overwritten even when false
    // comes back. In a window 800 wide, x = 400 gives 0.5, and a captured drag to x = -80 gives
    // -0.1.
    out = {Type::TouchMoved, 0, x / std::max(w, 1), y / std::max(h, 1)};
    if (in.type == SDL_MOUSEBUTTONDOWN) {
        // A second press with no release between is dropped, so a touch that is down never begins
        // twice.
        if (mouseDown_)
            return false;
        mouseDown_ = true;
        SDL_CaptureMouse(SDL_TRUE);
        out.type = Type::TouchBegan;
        return true;
    }
    // Hovering ends here, as does a release whose touch a minimise has already wiped.
    if (!mouseDown_)
        return false;
    if (in.type == SDL_MOUSEBUTTONUP) {
        mouseDown_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        out.type = Type::TouchEnded;
    }
    return true;
}

bool WindowInput::translateFinger(const SDL_Event& in, WindowEvent& out)
{
    using Type = WindowEvent::Type;
    // Only a finger going down may take a new number; a move or release of a finger not in the map
    // gets -1.
    int id = fingerId(in.tfinger.fingerId, in.type == SDL_FINGERDOWN);
    if (id < 0)
        return false;
    Type type = in.type == SDL_FINGERDOWN ? Type::TouchBegan
                : in.type == SDL_FINGERUP ? Type::TouchEnded
                                          : Type::TouchMoved;
    out = {type, id, in.tfinger.x, in.tfinger.y};
    // The number is free again from here: the next finger down may get it.
    if (type == Type::TouchEnded)
        fingers_.erase(in.tfinger.fingerId);
    return true;
}

// Fingers get the smallest free number from 1 up, as the engine's touches are counted.
int WindowInput::fingerId(long long finger, bool allocate)
{
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!allocate)
        return -1;
    std::set<int> used;
    for (auto& [key, value] : fingers_)
        used.insert(value);
    // With 1 and 3 held the loop stops at 2; with none held, at 1.
    int id = 1;
    while (used.count(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

} // namespace engine::backends
