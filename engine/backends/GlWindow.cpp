/*
 * Opens an SDL window with a GL ES 2 context and turns SDL's events into WindowEvents. The order
 * in open matters: video subsystem, driver check, surface attributes, window, context, swap
 * interval. A failure on the way fills the error text and returns null, and the destructor takes
 * down what was made so far.
 */
#include "engine/backends/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backends/DriverAllocations.h"
#include "engine/core/Platform.h"

namespace engine::backends {
namespace {

// SDL reads these attributes while it creates the window and the context, so they have to be set
// before both.
void askForSurface(const GLContextAttributes& a)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The largest 3:4 window that fits the usable screen with a margin, at most 768 x 1024.
void fitToScreen(int& width, int& height)
{
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        usable = {0, 0, 768, 1024};
    // The tightest of three limits wins. On a usable area of 1920 x 1080 they are 1024, 972 and
    // 2304, so the height is 972 and the width 729.
    height = std::min({1024, usable.h * 9 / 10, usable.w * 9 / 10 * 4 / 3});
    // Keeps a tiny or oddly reported screen from giving a window of almost nothing: at least 120 x
    // 160.
    height = std::max(height, 160);
    width = height * 3 / 4;
}

// The video driver named in SDL_VIDEODRIVER (which may list several).
bool askedFor(const char* driver)
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return driver && asked && std::strstr(asked, driver) != nullptr;
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string& error)
{
    DriverAllocations startingDriver;
    // Without this a mouse click could arrive twice, once as a mouse event and once as a made-up
    // touch. The next hint lets the click that focuses the window reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const std::string noDisplay = "No display to open a window on. Run it on a desktop, or set "
                                  "SDL_VIDEODRIVER=offscreen to draw without a display.";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = noDisplay + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    // Made after the subsystem has started, as the destructor quits that subsystem. Every early
    // return below runs the destructor, so error is filled from SDL_GetError before the cleanup.
    std::unique_ptr<GlWindow> self(new GlWindow);
    const char* driver = SDL_GetCurrentVideoDriver();
    self->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
    if (!askedFor(driver) && (self->offscreen_ || (driver && std::strcmp(driver, "dummy") == 0))) {
        error = noDisplay; // SDL falls back to these by itself; nobody would see the game
        return nullptr;
    }
    int width = options.width, height = options.height;
    // One missing side replaces both, so 800 and 0 does not keep the 800. Offscreen there is no
    // screen to fit, and the full 768 x 1024 stands.
    if (width <= 0 || height <= 0) {
        width = 768, height = 1024;
        if (!self->offscreen_)
            fitToScreen(width, height);
    }
    askForSurface(options.surface);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    self->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!self->window_) {
        error = std::string("The window could not be opened (") + SDL_GetError() +
                "). Drawing needs an OpenGL ES 2 driver, such as Mesa's EGL and GLES libraries.";
        return nullptr;
    }
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        error = std::string("No OpenGL ES 2 drawing context could be made (") + SDL_GetError() +
                "). Drawing needs an OpenGL ES 2 driver, such as Mesa's EGL and GLES libraries.";
        return nullptr;
    }
    SDL_GL_MakeCurrent(self->window_, self->context_);
    self->input_ = std::make_unique<WindowInput>(self->window_);
    // Needs the context current. vsync_ records what the driver accepted, not what was asked for.
    self->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!self->vsync_)
        SDL_GL_SetSwapInterval(0);
    return self;
}

// The context goes before the window it draws to. The presenter is cleared because its callback
// holds the raw window pointer.
GlWindow::~GlWindow()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    setMessageBoxPresenter(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::drawableWidth() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::drawableHeight() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

bool GlWindow::poll(WindowEvent& event)
{
    SDL_Event in;
    // Events that translate turns down are used up and skipped. The first one it accepts ends the
    // loop, leaving the rest queued for the next call.
    while (SDL_PollEvent(&in))
        if (input_->translate(in, event))
            return true;
    return false;
}

// With a null event SDL leaves what arrived in the queue, so poll still gets it. Time is cut to
// whole milliseconds: 0.0166 waits 16, and anything under 0.001 does not sleep.
void GlWindow::wait(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void GlWindow::presentMessageBoxes()
{
    SDL_Window* window = window_;
    setMessageBoxPresenter([window](const std::string& text, const std::string& title) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window);
    });
}

} // namespace engine::backends
