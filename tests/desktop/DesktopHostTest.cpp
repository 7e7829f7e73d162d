/*
 * Checks the desktop host and its helpers: reading the command line, finding the asset, font and
 * data folders, choosing a language, and turning window events into touches, keys and application
 * calls. The event tests hand made-up events to DesktopHost::handle and then read two logs:
 * Listening's, for what came through the Director to a layer, and Recorder's, for what the
 * application was told. The Director is one shared instance, so Listening ends it before and after
 * use. The folder and locale tests work on real folders and environment variables; the folder
 * names carry the process id, so that two runs at once do not meet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "DesktopHost.h"
#include "engine/backends/HostFolders.h"
#include "engine/backends/HostLocale.h"
#include "engine/core/Platform.h"
#include "engine/scene/Director.h"

using namespace engine;
using desktop::DesktopHost;
using desktop::HostOptions;
using Type = engine::backends::WindowEvent::Type;

namespace {

// Stands in for the game and notes only the trips to the background and back, in order, so that a
// doubled or missing call shows in the list.
struct Recorder : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// A running scene whose one layer writes down what reaches it.
struct Listening {
    Listening()
    {
        // Ends whatever run an earlier test left in the shared Director, so that this scene starts
        // alone.
        Director::instance().end();
        scene = Scene::create();
        auto layer = Layer::create();
        scene->addChild(layer);
        auto touch = TouchListener::create();
        // The call-backs hold `this`, so the object must stay alive and in place while they can be
        // called; the destructor ends the Director before the log is destroyed.
        touch->onTouchBegan = [this](Touch* t, Event*) {
            seen("began", t);
            return true;
        };
        touch->onTouchMoved = [this](Touch* t, Event*) { seen("moved", t); };
        touch->onTouchEnded = [this](Touch* t, Event*) { seen("ended", t); };
        touch->onTouchCancelled = [this](Touch* t, Event*) { seen("cancelled", t); };
        Director::instance().events().addListener(touch, layer.get());
        auto keys = KeyListener::create();
        keys->onKeyPressed = [this](int code, Event*) { log.push_back("pressed " + std::to_string(code)); };
        keys->onKeyReleased = [this](int code, Event*) { log.push_back("released " + std::to_string(code)); };
        Director::instance().events().addListener(keys, layer.get());
        Director::instance().runWithScene(scene);
        // A step of no length: the scene is taken through one update before the first event, with
        // no game time gone by.
        Director::instance().step(0);
    }
    ~Listening() { Director::instance().end(); }
    void seen(const std::string& what, Touch* t)
    {
        // Cutting to whole numbers loses nothing at the points used here, as 0.25 of 768 is 192
        // and 0.25 of 1024 is 256.
        log.push_back(what + " " + std::to_string(t->getId()) + " " + std::to_string(int(t->getLocation().x)) + " " +
                      std::to_string(int(t->getLocation().y)));
    }
    Handle<Scene> scene;
    std::vector<std::string> log;
};

} // namespace

TEST(HostOptions, ReadsTheCommandLine)
{
    struct Case {
        std::vector<const char*> args;
        std::string assets, error;
        bool verbose, help, version;
    };
    // The first argument is the program's name, as in argv. The folder may follow --assets as the
    // next argument or after an equals sign. A missing value or an unknown option leaves `assets`
    // empty and puts the reason in `error`.
    const Case cases[] = {
        {{"plumbakery"}, "", "", false, false, false},
        {{"plumbakery", "--assets", "art/here", "--verbose"}, "art/here", "", true, false, false},
        {{"plumbakery", "--assets=art/there"}, "art/there", "", false, false, false},
        {{"plumbakery", "--help"}, "", "", false, true, false},
        {{"plumbakery", "--version"}, "", "", false, false, true},
        {{"plumbakery", "--assets"}, "", "--assets needs a folder", false, false, false},
        {{"plumbakery", "--fullscreen"}, "", "unknown option: --fullscreen", false, false, false},
    };
    for (const Case& c : cases) {
        auto options = HostOptions::parse(int(c.args.size()), c.args.data());
        EXPECT_EQ(options.assets, c.assets) << c.args.back();
        EXPECT_EQ(options.error, c.error) << c.args.back();
        EXPECT_EQ(options.verbose, c.verbose) << c.args.back();
        EXPECT_EQ(options.help, c.help) << c.args.back();
        EXPECT_EQ(options.version, c.version) << c.args.back();
    }
}

TEST(HostFolders, AssetsComeFromTheOptionTheEnvironmentOrBesideTheProgram)
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("plum-host-" + std::to_string(getpid()));
    // Folders left by a run that had the same process id would change which one is found.
    fs::remove_all(root);
    // Two layouts side by side: a build tree, with assets and fonts next to bin, and an installed
    // one, with them under share/plumbakery. `elsewhere` has neither near it.
    for (const char* dir : {"build/bin", "build/assets", "build/fonts", "usr/bin", "usr/share/plumbakery/assets",
                            "usr/share/plumbakery/fonts", "elsewhere"})
        fs::create_directories(root / dir);
    using engine::backends::HostFolders;
    // The program's folder is passed with its closing slash, while the asset and font folders that
    // come back have none.
    std::string build = (root / "build/bin/").string(), installed = (root / "usr/bin/").string();
    std::string elsewhere = (root / "elsewhere").string();
    EXPECT_EQ(HostFolders::findAssets(elsewhere, "", build), elsewhere);
    // An option naming a folder that is not there gives no folder at all: it does not fall back to
    // the environment, although `elsewhere` exists.
    EXPECT_EQ(HostFolders::findAssets((root / "nothing").string(), elsewhere, build), "");
    EXPECT_EQ(HostFolders::findAssets("", elsewhere, build), elsewhere);
    // A wrong value from the environment, unlike a wrong option, is passed over for the folder
    // beside the program.
    EXPECT_EQ(HostFolders::findAssets("", (root / "nothing").string(), build), (root / "build/assets").string());
    EXPECT_EQ(HostFolders::findAssets("", "", installed), (root / "usr/share/plumbakery/assets").string());
    EXPECT_EQ(HostFolders::findAssets("", "", (root / "elsewhere/").string()), "");
    EXPECT_EQ(HostFolders::findFonts(build, (root / "build/assets").string()),
              std::vector<std::string>{(root / "build/fonts").string()});
    // The fonts are found from the program's folder even when no assets folder is known.
    EXPECT_EQ(HostFolders::findFonts(installed, ""),
              std::vector<std::string>{(root / "usr/share/plumbakery/fonts").string()});
    fs::remove_all(root);
}

TEST(HostLocale, TheFirstPreferredLocaleNamesTheLanguage)
{
    using engine::backends::HostLocale;
    struct Case {
        std::vector<std::string> locales;
        const char* code;
    };
    // The language is the part before the first `_`, `-`, `@` or `.`, in lower case, so `FR-ca`
    // gives `fr`. `C`, `POSIX`, an empty name and an empty list give `en`; with `C` first, the
    // `de` after it is not tried.
    const Case cases[] = {
        {{"de"}, "de"},      {{"pt_BR", "en"}, "pt"}, {{"sr@latin"}, "sr"}, {{"FR-ca"}, "fr"}, {{"it.UTF-8"}, "it"},
        {{"C", "de"}, "en"}, {{"C.UTF-8"}, "en"},     {{"POSIX"}, "en"},    {{""}, "en"},      {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostLocale::firstLanguage(c.locales), c.code) << (c.locales.empty() ? "none" : c.locales[0]);
}

namespace {
// Variables of the environment set for a test and given back their values after it.
class Environment {
public:
    // A variable that was not set before is removed again, not left empty, since programs can tell
    // the two apart.
    ~Environment()
    {
        for (const auto& [name, value] : kept_)
            put(name.c_str(), value ? value->c_str() : nullptr);
    }
    void set(const char* name, const char* value)
    {
        // Only the first change of a name is remembered, so setting LANG four times still gives
        // back the value from before the test.
        if (!kept_.count(name)) {
            const char* now = std::getenv(name);
            // The text is copied because the memory getenv points to may change with the next
            // setenv or unsetenv.
            kept_[name] = now ? std::optional<std::string>(now) : std::nullopt;
        }
        put(name, value);
    }

private:
    // Null stands for "not set" here; setenv itself must be given a string.
    static void put(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::map<std::string, std::optional<std::string>> kept_;
};
} // namespace

// Before the window opens the host reads the system's locale for the game's language.
TEST(HostLocale, TheHostTellsTheGameTheSystemsLanguage)
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("plum-locale-" + std::to_string(getpid()));
    fs::create_directories(root);
    Environment environment;
    environment.set("XDG_DATA_HOME", root.c_str()); // the host makes its data folder there
    // Both outrank LANG, so a value from the machine running the test would hide the ones set
    // below.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"})
        environment.set(name, nullptr);
    HostOptions options;
    options.assets = root.string();
    DesktopHost host(options);
    struct Case {
        const char *lang, *language, *code;
    };
    // In the second row the language comes from LANGUAGE, a list parted by colons whose first
    // entry counts. The last two rows name no language and give `en`.
    for (Case c : {Case{"ko_KR.UTF-8", nullptr, "ko"}, Case{"", "th:en", "th"}, Case{nullptr, nullptr, "en"},
                   Case{"C.UTF-8", nullptr, "en"}}) {
        environment.set("LANG", c.lang);
        environment.set("LANGUAGE", c.language);
        // No row expects this value, so a prepare() that set no language would fail the check
        // instead of passing on the answer of the row before.
        engine::setDeviceLanguage("xx");
        ASSERT_TRUE(host.prepare());
        EXPECT_EQ(engine::deviceLanguage(), c.code) << (c.lang ? c.lang : "no LANG");
    }
    fs::remove_all(root);
}

// The data folder: XDG_DATA_HOME's (when it is a whole path), else HOME's .local/share; when
// that is no folder, none at all, with the folder it wanted named in the reason.
TEST(HostFolders, TheUserFolderIsMadeOrNamedWithWhyItCannotBe)
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("plum-user-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    // A plain file where a folder is wanted makes the creation fail for root too, which a folder
    // without write permission would not.
    std::ofstream(root / "file") << "not a folder";
    Environment environment;
    using engine::backends::HostFolders;
    std::string problem;
    // Both variables are set on each call, so no answer depends on the one before; `problem` is
    // shared by the calls and shows what they leave in it.
    auto ask = [&](const char* data, const fs::path& home) {
        environment.set("XDG_DATA_HOME", data);
        environment.set("HOME", home.c_str());
        return HostFolders::userFolder("plumbakery", problem);
    };
    std::string data = (root / "data").string();
    EXPECT_EQ(ask(data.c_str(), root / "home"), data + "/plumbakery/");
    EXPECT_TRUE(fs::is_directory(data + "/plumbakery"));
    EXPECT_EQ(ask(nullptr, root / "home"), (root / "home/.local/share/plumbakery/").string());
    EXPECT_EQ(ask("relative/data", root / "home"), (root / "home/.local/share/plumbakery/").string());
    // Read after the three calls that succeed and before those that fail: success gives no reason.
    EXPECT_TRUE(problem.empty());

    std::string file = (root / "file").string();
    EXPECT_EQ(ask(file.c_str(), root / "home"), "");
    // The reason is the whole folder that was wanted, then the system's own text for the error.
    EXPECT_EQ(problem, file + "/plumbakery: Not a directory");
    EXPECT_EQ(ask(nullptr, root / "file"), "");
    EXPECT_EQ(problem, file + "/.local/share/plumbakery: Not a directory");
    fs::remove_all(root);
}

TEST(DesktopHost, WindowPointsBecomeDesignUnitsFillingTheWindow)
{
    // Window points run from 0 to 1 with y downwards, design units have y upwards, so y becomes (1
    // - y) * 1024. Points outside are not pulled back to the edge: 1.25 * 768 is 960, and (1 +
    // 0.25) * 1024 is 1280.
    Size design{768, 1024};
    EXPECT_EQ(DesktopHost::toDesign(0, 0, design), (Vec2{0, 1024}));
    EXPECT_EQ(DesktopHost::toDesign(0.5f, 0.5f, design), (Vec2{384, 512}));
    EXPECT_EQ(DesktopHost::toDesign(1, 1, design), (Vec2{768, 0}));
    EXPECT_EQ(DesktopHost::toDesign(1.25f, -0.25f, design), (Vec2{960, 1280})); // captured, outside
}

TEST(DesktopHost, TouchesAndTheBackKeyReachTheScene)
{
    Listening scene;
    Recorder app;
    DesktopHost host({});
    host.handle({Type::TouchBegan, 0, 0.5f, 0.5f}, app);
    // Touch 1 goes down while touch 0 is held; each keeps its own id and place, here 0.25 * 768 =
    // 192 and (1 - 0.75) * 1024 = 256.
    host.handle({Type::TouchBegan, 1, 0.25f, 0.75f}, app);
    host.handle({Type::TouchMoved, 0, 0.5f, 0.25f}, app);
    host.handle({Type::TouchEnded, 0, 1.5f, 0.25f}, app); // released outside the window
    host.handle({Type::TouchMoved, 0, 0.5f, 0.5f}, app);  // no longer down: nothing
    host.handle({Type::TouchEnded, 1, 0.25f, 0.75f}, app);
    host.handle({Type::BackPressed}, app);
    host.handle({Type::BackReleased}, app);
    // A false result is how handle() tells its caller about the quit.
    EXPECT_FALSE(host.handle({Type::Quit}, app));
    EXPECT_EQ(scene.log, (std::vector<std::string>{"began 0 384 512", "began 1 192 256", "moved 0 384 768",
                                                   "ended 0 1152 768", "ended 1 192 256", "pressed 6", "released 6"}));
}

TEST(DesktopHost, MinimisingIsTheBackgroundAndCancelsTouchesThatAreDown)
{
    Listening scene;
    Recorder app;
    DesktopHost host({});
    host.handle({Type::Foreground}, app); // shown at start: not a return
    host.handle({Type::TouchBegan, 0, 0.5f, 0.5f}, app);
    host.handle({Type::Background}, app);
    host.handle({Type::Background}, app); // hidden and minimised both come
    EXPECT_TRUE(host.inBackground());
    // The touch was cancelled on the way to the background, so its late release must not reach the
    // scene as a second ending.
    host.handle({Type::TouchEnded, 0, 0.5f, 0.5f}, app);
    host.handle({Type::Foreground}, app);
    host.handle({Type::Foreground}, app);
    EXPECT_FALSE(host.inBackground());
    // Three Foreground events and two Background ones lead to one call each: only a real change of
    // state is passed on to the application.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(scene.log, (std::vector<std::string>{"began 0 384 512", "cancelled 0 384 512"}));
}
