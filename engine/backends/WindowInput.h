#pragma once
// SDL's input and window events as the host wants them: touches, the back key, going to the
// background and back, quitting.
#include <map>

struct SDL_Window;
union SDL_Event;

namespace engine::backends {

struct WindowEvent {
    enum class Type {
        Quit,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        BackPressed,
        BackReleased,
        Background,
        Foreground,
        Resized
    };
    Type type = Type::Quit;
    int id = 0;         // touches: 0 for the mouse, 1 and up for fingers
    float x = 0, y = 0; // touches: 0 to 1 across the window, y down; past the edges while captured
};

class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : window_(window) {}
    // False for events the host has no use for.
    bool translate(const SDL_Event& in, WindowEvent& out);

private:
    bool translateWindow(const SDL_Event& in, WindowEvent& out);
    bool translateMouse(const SDL_Event& in, WindowEvent& out);
    bool translateFinger(const SDL_Event& in, WindowEvent& out);
    int fingerId(long long finger, bool allocate);

    SDL_Window* window_;
    bool mouseDown_ = false;
    std::map<long long, int> fingers_;
};

} // namespace engine::backends
