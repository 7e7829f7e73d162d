#pragma once
// Runs an application in a desktop window: a 3:4 window that fits the screen, resizable,
// high-density aware; the mouse and fingers become touches, Escape is the back key,
// minimising is the background; frames come at the director's rate, sleeping in between.
#include <memory>
#include <set>

#include "HostOptions.h"
#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/core/Application.h"

namespace desktop {

class DesktopHost {
public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost();

    // Opens the window, launches the application and runs it until the window closes (or
    // nothing is left to show); the program's exit status.
    int run(engine::Application& app);
    // One window event into the engine; false when it asks to quit.
    bool handle(const engine::backends::WindowEvent& event, engine::Application& app);
    bool inBackground() const { return background_; }
    // A point of the window (0 to 1 across, y down) in design units: the design space fills
    // the window exactly, whatever its shape.
    static engine::Vec2 toDesign(float x, float y, engine::Size design);
    // Log lines, folders, codecs and the device's language, before the window opens: false
    // when the asset folder asked for is not there.
    bool prepare();

private:
    void loop(engine::Application& app);
    void shutDown();

    HostOptions options_;
    bool background_ = false;
    std::set<int> touches_; // down now
    std::unique_ptr<engine::backends::GlWindow> window_;
    std::unique_ptr<engine::backends::GlRenderer> renderer_;
};

} // namespace desktop
