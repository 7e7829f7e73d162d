/*
 * Runs an application in a desktop window: finds its folders, installs the codec and font
 * backends, opens the window and the renderer, then loops until a quit event or until no scene is
 * left. Each turn of the loop handles the waiting window events, steps and draws the director, and
 * sleeps until the next frame is due. The set of fingers that are down and the background flag tie
 * the event handling to the loop. What was opened is taken down in a fixed order, also when a
 * start fails halfway.
 */
#include "DesktopHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/backends/HostFolders.h"
#include "engine/backends/HostLocale.h"
#include "engine/backends/MixerAudioDevice.h"
#include "engine/backends/PngCodec.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Platform.h"
#include "engine/core/Trace.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

namespace desktop {

using engine::backends::WindowEvent;
using Clock = std::chrono::steady_clock;

DesktopHost::DesktopHost(HostOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() { shutDown(); }

engine::Vec2 DesktopHost::toDesign(float x, float y, engine::Size design)
{
    // Window positions run from 0 to 1 with y downwards, design units have y upwards: (0.5, 0.25)
    // on a 768 by 1024 design is (384, 768).
    return {x * design.width, (1 - y) * design.height};
}

bool DesktopHost::prepare()
{
    auto& trace = engine::Trace::instance();
    trace.setRecording(false); // nobody reads the events here; they must not pile up
    trace.setClock([] { return engine::Director::instance().time(); });
    engine::printAllLines(options_.verbose); // each line once: errors stay on standard error alone
    using engine::backends::HostFolders;
    std::string exe = HostFolders::executableFolder();
    const char* environment = std::getenv("PLUM_ASSETS");
    std::string assets = HostFolders::findAssets(options_.assets, environment ? environment : "", exe);
    // A folder asked for by option gets a message naming it; the general advice below is for a
    // start without one.
    if (assets.empty() && !options_.assets.empty()) {
        engine::logError("asset folder not found: " + options_.assets);
        return false;
    }
    if (assets.empty()) {
        engine::logError("The game's pictures and sounds were not found: pass --assets FOLDER or set PLUM_ASSETS.");
        return false;
    }
    // Has to be set before run() loads the first pictures.
    engine::Files::instance().setAssetRoot(assets);
    for (const std::string& folder : HostFolders::findFonts(exe, assets))
        engine::Label::addFontFolder(folder);
    std::string problem;
    std::string user = HostFolders::userFolder("plumbakery", problem);
    if (user.empty()) // never the working folder instead
        engine::logError("No folder to save in (" + problem +
                         "): the settings last only until the game closes, and Share cannot save the picture.");
    engine::Files::instance().setWritablePath(user);
    engine::setDeviceLanguage(engine::backends::HostLocale::language());
    engine::tuneMemoryForPictures();
    engine::backends::PngCodec::install();
    engine::backends::TtfRasterizer::install();
    return true;
}

int DesktopHost::run(engine::Application& app)
{
    // Comes first because the pictures below need the asset folder and the PNG codec it sets up.
    if (!prepare())
        return 1;
    for (const std::string& picture : app.firstPictures())
        if (auto texture = engine::TextureCache::instance().load(picture))
            texture->decodeAhead(); // on a worker, while the window opens
    std::string error;
    engine::backends::WindowOptions options{.title = "Tobi's Plum Bakery", .surface = app.glContextAttributes()};
    window_ = engine::backends::GlWindow::open(options, error);
    if (!window_) {
        engine::logError(error);
        return 1;
    }
    // Needs the GL context that came with the window, so the window is opened first.
    renderer_ = std::make_unique<engine::backends::GlRenderer>(engine::Director::instance().winSize());
    if (!renderer_->ok()) {
        engine::logError("Drawing cannot start: " + renderer_->error());
        return 1;
    }
    window_->presentMessageBoxes();
    if (!app.applicationDidFinishLaunching()) {
        engine::logError("The game could not start.");
        return 1;
    }
    loop(app);
    shutDown();
    return 0;
}

void DesktopHost::loop(engine::Application& app)
{
    auto& director = engine::Director::instance();
    // `last` measures how much time a step covers; `next` is when the coming frame is due.
    auto last = Clock::now(), next = last;
    bool shown = false, soundOpened = false;
    for (;;) {
        WindowEvent event;
        bool quit = false;
        // handle() stands before `|| quit`, so the events queued behind a quit are still handled
        // and none of them can undo it.
        while (window_->poll(event))
            quit = !handle(event, app) || quit;
        // Stays true once a scene has been seen. Before that, having no scene means the game is
        // still starting; afterwards it means the game has ended.
        shown = shown || director.runningScene() || director.nextScene();
        if (quit || (shown && !director.runningScene() && !director.nextScene()))
            return;
        if (background_) { // as on a phone, a hidden game gets no frames
            window_->wait(0.25);
            // Both clocks restart, so the hidden time is neither given to the next step nor made
            // up for in frames.
            last = next = Clock::now();
            continue;
        }
        auto now = Clock::now();
        director.step(std::chrono::duration<double>(now - last).count()); // a stall is clamped there
        last = now;
        renderer_->beginFrame(window_->drawableWidth(), window_->drawableHeight());
        director.draw(*renderer_);
        window_->swap();
        if (!std::exchange(soundOpened, true)) // the sound library loads while the first picture shows
            engine::Audio::instance().setDevice(engine::MixerAudioDevice::open()); // none: one line, and silence
        auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(director.animationInterval()));
        // Adding to the due time, rather than to the present, keeps small delays from piling up.
        // At 60 frames a second, being 10 ms late keeps the schedule and the next sleep returns at
        // once; being 40 ms late, more than one interval of 16.7 ms, starts it afresh.
        next += interval;
        if (next + interval < Clock::now())
            next = Clock::now(); // far behind: do not race to catch up
        std::this_thread::sleep_until(next);
    }
}

bool DesktopHost::handle(const WindowEvent& event, engine::Application& app)
{
    auto& events = engine::Director::instance().events();
    engine::Vec2 at = toDesign(event.x, event.y, engine::Director::instance().winSize());
    switch (event.type) {
    case WindowEvent::Type::Quit:
        return false;
    case WindowEvent::Type::TouchBegan:
        // The set lets a finger begin once until it is lifted or cancelled. Moves and ends of a
        // finger not in it are dropped, such as those arriving after the background has cancelled
        // it.
        if (touches_.insert(event.id).second)
            events.touchBegan(event.id, at);
        break;
    case WindowEvent::Type::TouchMoved:
        if (touches_.count(event.id))
            events.touchMoved(event.id, at);
        break;
    case WindowEvent::Type::TouchEnded:
        if (touches_.erase(event.id))
            events.touchEnded(event.id, at);
        break;
    case WindowEvent::Type::TouchCancelled:
        if (touches_.erase(event.id))
            events.touchCancelled(event.id);
        break;
    case WindowEvent::Type::BackPressed:
        events.keyPressed(engine::kKeyBack);
        break;
    case WindowEvent::Type::BackReleased:
        events.keyReleased(engine::kKeyBack);
        break;
    case WindowEvent::Type::Background:
        // A repeated event is ignored, so the application gets its background and foreground calls
        // strictly in turn.
        if (background_)
            break;
        background_ = true;
        // The set is emptied before the calls are made, so the loop runs over a list that nothing
        // else changes. The touches are cancelled before the application is told, so the game does
        // not go into the background holding a finger.
        for (int id : std::exchange(touches_, {}))
            events.touchCancelled(id);
        app.applicationDidEnterBackground();
        break;
    case WindowEvent::Type::Foreground:
        if (!background_)
            break;
        background_ = false;
        app.applicationWillEnterForeground();
        break;
    case WindowEvent::Type::Resized:
        break; // the next frame reads the drawable's size
    }
    return true;
}

// Scenes and pictures go while the device is still there to free theirs.
void DesktopHost::shutDown()
{
    // Null when no window was opened or this has run already: run() calls it at a normal end and
    // the destructor calls it again. After a start that failed with the window open, the
    // destructor's call does the work.
    if (!window_)
        return;
    engine::Director::instance().end();
    engine::TextureCache::instance().removeAll();
    engine::WorkerPool::instance().shutdown();
    // The renderer goes before the window, whose GL context it works with.
    renderer_.reset();
    engine::backends::TtfRasterizer::shutdown();
    window_.reset();
}

} // namespace desktop
