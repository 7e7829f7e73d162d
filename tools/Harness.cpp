/*
 * Runs the whole game inside the calling process and steps it by hand. The constructor clears the
 * state an earlier run left, installs the backends, launches the application and steps once by
 * zero; after that, game time moves as `frame` and `wait` step the Director. Touches and keys go
 * straight to the Director's event dispatcher, and results are read back from the running scene
 * and from Trace. The Director, Files, Settings, Trace and Audio are shared by the whole process,
 * so building a second harness ends the scenes of the first.
 */
#include "tools/Harness.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <typeinfo>

#include "app/GameApplication.h"
#include "app/NativeEntry.h"
#include "engine/audio/Audio.h"
#include "engine/backends/HostFolders.h"
#include "engine/backends/PngCodec.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/core/Files.h"
#include "engine/core/JavaCalls.h"
#include "engine/core/Memory.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Label.h"
#include "services/Globals.h"
#include "services/Navigation.h"
#include "services/SkeletonDataCache.h"
#include "tools/HarnessDrawing.h"

#ifndef PLUM_SOURCE_DIR
#define PLUM_SOURCE_DIR "."
#endif

namespace plum {

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60;

// `typeid` on a dereferenced scene or layer names its real class, not its declared one. The part
// after the last `::` is kept, so `plum::MainScreen` gives `MainScreen`, the form `sceneOf`
// compares with. If demangling fails, the raw type name is used.
std::string className(const void* object, const std::type_info& type)
{
    (void)object;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // `__cxa_demangle` allocates with malloc, so the buffer goes back with free; free accepts the
    // null of a failed call.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "plumbakery-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the X's, so it needs the string's own writable buffer.
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::filesystem::temp_directory_path().string();
}
} // namespace

std::string defaultAssetsDir()
{
    // The order is `HarnessOptions::assetsDir`, then this variable, then the source folder fixed
    // at build time, or the working directory when the build defines none.
    if (const char* env = std::getenv("PLUM_ASSETS"))
        return env;
    return std::string(PLUM_SOURCE_DIR) + "/assets";
}

// Keeps HarnessDrawing out of the header. `device` stays null when drawing was not asked for or
// could not be set up.
struct Harness::Drawing {
    std::unique_ptr<HarnessDrawing> device;
};

Harness::Harness(HarnessOptions options) : drawing_(std::make_unique<Drawing>())
{
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = makeTemporaryFolder();
        ownsDataDir_ = true;
    }
    // Scenes of an earlier harness end first, before the state they ran on is replaced below.
    Director::instance().end();
    tuneMemoryForPictures();
    backends::PngCodec::install();
    backends::TtfRasterizer::install();
    std::string assets = options.assetsDir.empty() ? defaultAssetsDir() : options.assetsDir;
    Files::instance().setAssetRoot(assets);
    Label::clearFontFolders();
    for (const std::string& folder :
         backends::HostFolders::findFonts(backends::HostFolders::executableFolder(), assets))
        Label::addFontFolder(folder);
    Files::instance().setWritablePath(dataDir_);
    Settings::instance().reload();
    // Events are stamped with stepped time, not wall time, so their times do not depend on how
    // fast the machine runs.
    Trace::instance().setClock([] { return Director::instance().time(); });
    Trace::instance().clear();
    JavaCalls::install(std::make_unique<RecordingJavaCalls>());
    Audio::instance().reset();
    // Seeding comes before the launch, so random draws made while the first scene is built follow
    // the seed too.
    seedRandom(options.seed);
    setDeviceLanguage(options.language);
    resetGlobals();
    forgetCachedSkeletons();
    Navigation::reset();
    if (options.drawing)
        drawing_->device = HarnessDrawing::create();
    nativeEntry();
    Application::getInstance()->applicationDidFinishLaunching();
    Director::instance().step(0); // the first scene runs; the clock stays at 0
}

Harness::~Harness()
{
    // Scenes end while the renderer still exists, since they may hold textures made on it.
    Director::instance().end();
    drawing_.reset();
    if (ownsDataDir_) {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void Harness::frame() { Director::instance().step(kFrame); }

void Harness::wait(double seconds)
{
    // Rounds to the nearest whole frame: 0.25 s gives 15 frames, 0.01 s gives one, and 0.005 s
    // gives none. A negative time plays nothing.
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i)
        frame();
}

void Harness::down(float x, float y, int finger) { Director::instance().events().touchBegan(finger, {x, y}); }
void Harness::move(float x, float y, int finger) { Director::instance().events().touchMoved(finger, {x, y}); }
void Harness::up(float x, float y, int finger) { Director::instance().events().touchEnded(finger, {x, y}); }
void Harness::cancel(int finger) { Director::instance().events().touchCancelled(finger); }

void Harness::tap(float x, float y, int finger)
{
    // No frame passes between the two, so the game gets press and lift at the same clock time.
    down(x, y, finger);
    up(x, y, finger);
}

void Harness::key(int code)
{
    Director::instance().events().keyPressed(code);
    Director::instance().events().keyReleased(code);
}

void Harness::background() { Application::getInstance()->applicationDidEnterBackground(); }
void Harness::foreground() { Application::getInstance()->applicationWillEnterForeground(); }

// An unknown name calls nothing and gives false. `text` matters for ScaleMyView alone; the others
// ignore it.
bool Harness::java(const std::string& name, const std::string& text)
{
    if (name == "ScaleMyView")
        onScaleMyView(text.c_str());
    else if (name == "isAdColonyAdAvailable")
        onAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown")
        onAdColonyVideoShown();
    else if (name == "saveShareCallback")
        onSaveShareCallback();
    else
        return false;
    return true;
}

double Harness::time() const { return Director::instance().time(); }

std::string Harness::sceneName() const
{
    Scene* scene = Director::instance().runningScene();
    if (!scene)
        return "";
    // Tested before the children, so a running change reports its own class and not that of some
    // child. LoopWatch and Monkey rely on this to tell that a change is under way.
    if (dynamic_cast<TransitionScene*>(scene))
        return className(scene, typeid(*scene));
    auto& children = scene->getChildren();
    if (children.empty())
        return className(scene, typeid(*scene));
    Node* layer = children.front().get();
    return className(layer, typeid(*layer));
}

std::vector<TraceEvent> Harness::takeEvents() { return Trace::instance().take(); }

nlohmann::json Harness::nodes() const
{
    auto list = nlohmann::json::array();
    Scene* scene = Director::instance().runningScene();
    if (!scene)
        return list;
    // Entries follow drawing order, so a later one is drawn over an earlier one. Plain `node`
    // kinds are left out, and each entry has either `text` or, when that is empty, `file`.
    scene->forEachInDrawingOrder([&](Node& node) {
        std::string kind = node.kind();
        if (kind == "node")
            return;
        Rect box = node.boxInWorld();
        nlohmann::json entry{{"kind", kind},
                             {"box", {box.x, box.y, box.width, box.height}},
                             {"opacity", node.getOpacity()},
                             {"visible", node.isVisibleOnScreen()}};
        if (!node.text().empty())
            entry["text"] = node.text();
        else
            entry["file"] = node.file();
        list.push_back(entry);
    });
    return list;
}

std::optional<std::string> Harness::shot(const std::string& path)
{
    if (!drawing_->device)
        return std::nullopt;
    return drawing_->device->shot(path);
}

nlohmann::json eventsToJson(const std::vector<TraceEvent>& events)
{
    auto list = nlohmann::json::array();
    for (auto& e : events) {
        // Times are rounded to milliseconds, so one frame, 0.016667, prints as 0.017. Kinds not
        // named below, such as `missing`, carry just these three fields.
        nlohmann::json entry{{"t", std::round(e.t * 1000) / 1000}, {"kind", e.kind}, {"name", e.name}};
        if (e.kind == "effect") {
            entry["id"] = e.id;
            entry["loop"] = e.loop == 1;
        } else if (e.kind == "stop") {
            entry["id"] = e.id;
        } else if (e.kind == "volume") {
            entry["value"] = e.value;
        } else if (e.kind == "animation") {
            entry["track"] = e.track;
        } else if (e.kind == "java") {
            entry["args"] = e.args;
        }
        list.push_back(entry);
    }
    return list;
}

} // namespace plum
