#pragma once
// A window with an OpenGL ES 2 context, and its input as plain events. With
// SDL_VIDEODRIVER=offscreen the context is real and nothing is shown: tests draw there.
#include <memory>
#include <string>

#include "engine/backends/WindowInput.h"
#include "engine/core/Application.h"

struct SDL_Window;

namespace engine::backends {

struct WindowOptions {
    std::string title = "Window";
    // 0 and 0: the largest 3:4 window that fits the screen, at most the design size.
    int width = 0, height = 0;
    bool resizable = true;
    bool vsync = true;
    GLContextAttributes surface;
};

class GlWindow {
public:
    // Nothing, and a sentence for a person in `error`, when no window or context can be had.
    static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // In pixels; larger than the window on a high-density screen.
    int drawableWidth() const;
    int drawableHeight() const;
    bool offscreen() const { return offscreen_; }
    bool vsync() const { return vsync_; }
    void swap();
    // The next event, if one is waiting.
    bool poll(WindowEvent& event);
    // Sleeps until an event comes or the time is up.
    void wait(double seconds);
    // Message boxes of the game show as dialogs over this window.
    void presentMessageBoxes();

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool vsync_ = false;
    std::unique_ptr<WindowInput> input_;
};

} // namespace engine::backends
