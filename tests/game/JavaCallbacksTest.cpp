#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "ArcadePlay.h"
#include "ChefCleaningPlay.h"
#include "DressUpPlay.h"
#include "FruitCatchingPlay.h"
#include "KitchenPlay.h"
#include "VegetableSlicingPlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"
#include "services/Navigation.h"

// What the Java side and the game say to each other: every callback the Java side makes into
// the game, and every key and button that ends in a call into Java. A row brings the game to
// a moment, acts once and watches for a while: every call Java receives meanwhile (in order,
// with its arguments), the scene shown, what the settings file holds (so a write that is not
// flushed fails), what the act stops of the sounds playing, and what the game then reads.

using test::Arcade;

namespace {

using Calls = std::vector<std::string>;

// The screens' own calls when they are built (and their timers' calls within 2.3 s).
const Calls kTitleBuilt = {"sendScreen(plumbakery_MainScreen)", "showMore", "mainScreenTrue"};
const Calls kLevelSelectBuilt = {"sendScreen(plumbakery_LevelScreen)", "mainScreenFalse", "showMore",
                                 "showInterstitialAd"};

struct Level {
    const char* scene;
    const char* storyLine;   // spoken from 1.0 s to past 2.0 s
    const char* startLine;   // spoken from 5.0 s, in levels 1 to 7 to past 6.5 s
    engine::Vec2 back, next; // the arrows on the screen; (0, 0) where there is none
};
// Levels 5 and 7 are raised by 44, so their arrows at y 930 show at 974.
const Level kLevels[] = {
    {.scene = "Phase1_chefCleaning",
     .storyLine = "HE HAS TO WEAR A CLEAN UNIFORM BEFORE THE COMPETITION.mp3",
     .startLine = "aw you need to clean your self.mp3",
     .back = {0, 0},
     .next = {704, 900}},
    {.scene = "Phase2_fruitsColllection",
     .storyLine = "he needs to collect fruits and vegetables for the competition.mp3",
     .startLine = "TIME TO COLLECT VEGETABLES AND FRUITS .mp3",
     .back = {150, 950},
     .next = {704, 950}},
    {.scene = "phase3",
     .storyLine = "HE NEEDS TO CLEAN THE COOKING AREA FIRST.mp3",
     .startLine = "TIME TO CLEAN THE DIRTY KITCHEN.mp3",
     .back = {150, 950},
     .next = {704, 950}},
    {.scene = "Phase4_fruitCuttiing",
     .storyLine = "HEY THAT ROUND WAS SUCCESSFUL TIME TO COLLECT INGREDIENTS FOR THE NEXT ROUND .mp3",
     .startLine = "you need to saw your cutting skill.mp3",
     .back = {150, 950},
     .next = {704, 950}},
    {.scene = "Phase5_cakeDecoration",
     .storyLine = "TIME TO GARNUISH AND DECORATE THE CAKE TO GET MORE POINTS .mp3",
     .startLine = "TIME TO DECORATE THE CAKE.mp3",
     .back = {150, 974},
     .next = {704, 974}},
    {.scene = "phase7",
     .storyLine = "AW THE OVEN IS BROKEN AND NEED TO FIX IT UP BEFORE COOKING.mp3",
     .startLine = "ow the oven needs repairing and cleaning.mp3",
     .back = {150, 950},
     .next = {704, 950}},
    {.scene = "Phase9_PizzaMaker",
     .storyLine = "THE PIZZA LOOKS AMAZING BUT NEED TO GARNISH AND DECORATE IT.mp3",
     .startLine = "TIME TO GARNISH THE PIZZA.mp3",
     .back = {150, 974},
     .next = {704, 974}},
    {.scene = "phase10",
     .storyLine = "HEY HE IS THE WINNER OF THE COMPETITION SO NEED TO DRESS HIM UP .mp3",
     .startLine = "TIME TO GET READY.mp3",
     .back = {600, 950},
     .next = {0, 0}},
};
const Level& level(int n) { return kLevels[n - 1]; }

// A phase's calls as it is built: its screen name, the home pop-up off, then its settings
// panel's promotion button and home pop-up off.
Calls phaseBuilt(int n)
{
    return {std::string("sendScreen(plumbakery_") + level(n).scene + ")", "mainScreenFalse", "hideMore",
            "mainScreenFalse"};
}
Calls join(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Screen positions (the title and level select layers are raised by 44).
constexpr float kPlay[2] = {484, 94 + 44};
constexpr float kTitleShare[2] = {51, 927 + 44};
constexpr float kPicture[2] = {384, 556};
constexpr float kNextPicture[2] = {711, 556};
constexpr float kLevelBack[2] = {63, 927 + 44};
constexpr float kHome[2] = {49, 935};

void title(Arcade& a)
{
    a.waitFor("MainScreen", 2.1);
    a.wait(1.5); // the Share button has slid in and the home pop-up was asked for
}
void levelSelect(Arcade& a)
{
    title(a);
    a.tap(kPlay[0], kPlay[1]);
    a.waitFor("LevelScreen", 2);
    a.wait(2.5); // past the interstitial's request
}
void pageTo(Arcade& a, int n)
{
    levelSelect(a);
    for (int i = 1; i < n; ++i) {
        a.tap(kNextPicture[0], kNextPicture[1]);
        a.wait(0.3);
    }
}
// Level n opened as its picture opens it; the clock stands `at` seconds after it was built.
void enter(Arcade& a, int n, double at)
{
    title(a);
    double built = a.game.time();
    plum::Navigation::fadeTo(plum::levelPlace(n), 0.1f);
    a.waitFor(level(n).scene, 1);
    a.wait(at - (a.game.time() - built));
}
std::function<void(Arcade&)> inLevel(int n, double at)
{
    return [n, at](Arcade& a) { enter(a, n, at); };
}
void tapAt(Arcade& a, const float at[2]) { a.tap(at[0], at[1]); }
std::function<void(Arcade&)> tapping(const float at[2])
{
    return [at](Arcade& a) { tapAt(a, at); };
}
std::function<void(Arcade&)> callback(std::string name, std::string text = "")
{
    return [name, text](Arcade& a) { ASSERT_TRUE(a.game.java(name, text)); };
}
std::function<void(Arcade&)> pressing(int code)
{
    return [code](Arcade& a) { a.key(code); };
}

// The result board of level 2, after a bomb, or of level 4, after a bomb is sliced.
void level2Result(Arcade& a)
{
    enter(a, 2, 11);
    ASSERT_TRUE(test::fruit::play(a, true, [&] { return a.saw("effect", "bomb blast.mp3"); }));
    a.up(test::fruit::kGrab[0], test::fruit::kGrab[1]);
    a.wait(3.6);
    ASSERT_TRUE(test::popupShown(a));
}
void level4Result(Arcade& a)
{
    enter(a, 4, 7.2);
    test::slicing::sliceTutorial(a);
    a.wait(7.0);
    ASSERT_TRUE(test::slicing::slice(a, true, [&] { return test::popupShown(a); }));
    a.wait(0.6);
}
// Level 8 on its final screen, 0.2 s after Done: the final burst is on its way.
void dressUpFinal(Arcade& a)
{
    enter(a, 8, 7.2);
    a.tap(test::dressup::kDone[0], test::dressup::kDone[1]);
    a.wait(0.2);
}
constexpr float kFinalMenu[2] = {72, 960};

struct Row {
    std::string what;
    std::function<void(Arcade&)> reach; // what it did is forgotten before the act
    std::function<void(Arcade&)> act;
    double watch;                                     // seconds watched after the act
    Calls calls;                                      // every call Java receives in that time, in order
    std::string shown;                                // the scene at the end
    nlohmann::json stored = nlohmann::json::object(); // settings the act writes; no other changes
    std::string said;                                 // a log line, or a message box as "title: text"
    std::vector<std::string> heard = {};              // sounds that play when the act comes
    bool stopsAll = false;                            // the act stops every sound then playing
    std::vector<std::string> stopped = {};            // otherwise: these stop, the others play on
    int runningView = 0;                              // the level number left behind (0: not looked at)
};

// The settings file as the next launch would find it. The skeleton cache's registry is left
// out: any scene that shows the chef for the first time in a run writes to it.
nlohmann::json storedSettings(const test::Player& a)
{
    std::ifstream in(a.game.dataDir() + "/" + engine::Settings::kFileName);
    auto all = nlohmann::json::parse(in, nullptr, false);
    auto out = nlohmann::json::object();
    if (!all.is_object())
        return out;
    for (auto& [key, value] : all.items()) {
        bool registry = key.starts_with("Kalvo") || key.find_first_not_of("0123456789") == std::string::npos;
        if (!registry)
            out[key] = value;
    }
    return out;
}

bool same(const nlohmann::json& a, const nlohmann::json& b)
{
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    return a == b;
}

Calls javaCalls(const std::vector<engine::TraceEvent>& events)
{
    Calls out;
    for (auto& e : events) {
        if (e.kind != "java")
            continue;
        std::string call = e.name;
        for (size_t i = 0; i < e.args.size(); ++i)
            call += (i ? "," : "(") + e.args[i] + (i + 1 == e.args.size() ? ")" : "");
        out.push_back(call);
    }
    return out;
}

// The effects playing now, by id, among those the run has started.
std::map<int, std::string> playing(const Arcade& a)
{
    std::map<int, std::string> out;
    for (auto& e : a.events)
        if (e.kind == "effect" && engine::Audio::instance().isEffectPlaying(static_cast<unsigned>(e.id)))
            out[e.id] = e.name;
    return out;
}

bool shows(Arcade& a, const std::string& file)
{
    for (auto& n : a.game.nodes())
        if (n.value("file", "") == file && n.value("visible", false))
            return true;
    return false;
}

void check(const Row& row)
{
    SCOPED_TRACE(row.what);
    Arcade a;
    std::vector<std::string> boxes;
    engine::setMessageBoxPresenter(
        [&](const std::string& text, const std::string& title) { boxes.push_back(title + ": " + text); });
    struct Unhook {
        ~Unhook() { engine::setMessageBoxPresenter(nullptr); } // also when a check ends the row early
    } unhook;
    row.reach(a);
    a.collect();
    auto before = storedSettings(a);
    auto sounding = playing(a);
    for (const std::string& file : row.heard) {
        bool found = false;
        for (auto& [id, name] : sounding)
            found = found || name == file;
        ASSERT_TRUE(found) << file << " plays when the act comes";
    }
    size_t from = a.events.size();
    row.act(a);
    a.wait(row.watch);
    std::vector<engine::TraceEvent> after(a.events.begin() + static_cast<long>(from), a.events.end());

    EXPECT_EQ(javaCalls(after), row.calls);
    EXPECT_EQ(a.scene(), row.shown);

    auto stored = storedSettings(a);
    for (auto& [key, value] : row.stored.items())
        EXPECT_TRUE(stored.contains(key) && same(stored[key], value)) << key << " in the file: " << stored.dump();
    for (auto& [key, value] : stored.items()) {
        if (!row.stored.contains(key)) {
            EXPECT_TRUE(before.contains(key) && same(before[key], value)) << key << " changed: " << stored.dump();
        }
    }
    for (auto& [key, value] : before.items())
        EXPECT_TRUE(stored.contains(key)) << key << " went";

    if (!row.said.empty()) {
        bool said = std::find(boxes.begin(), boxes.end(), row.said) != boxes.end();
        for (auto& e : after)
            said = said || (e.kind == "log" && e.name == row.said);
        EXPECT_TRUE(said) << row.said;
    }
    if (row.said.find(": ") == std::string::npos) {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }

    for (auto& [id, name] : sounding) {
        bool stops = false;
        for (auto& e : after)
            stops = stops || (e.kind == "stop" && e.id == id);
        bool wanted = row.stopsAll || std::find(row.stopped.begin(), row.stopped.end(), name) != row.stopped.end();
        EXPECT_EQ(stops, wanted) << name;
    }
    if (row.runningView) {
        EXPECT_EQ(plum::RunningView, row.runningView);
        if (row.shown == "LevelScreen") {
            EXPECT_TRUE(shows(a, "Lvl" + std::to_string(row.runningView) + ".png")) << "its picture is shown";
        }
    }
}

} // namespace

TEST(JavaCallbacks, EachCallbackReachesTheGameAndIsKept)
{
    const Row rows[] = {
        {.what = "banner space",
         .reach = title,
         .act = callback("ScaleMyView", "89"),
         .watch = 0.6,
         .calls = {},
         .shown = "MainScreen",
         .stored = {{"Scale_Ratio", 0.9}},
         .said = "89 View Scale"},
        {.what = "a video ad is there",
         .reach = title,
         .act = callback("isAdColonyAdAvailable"),
         .watch = 0.2,
         .calls = {},
         .shown = "MainScreen",
         .stored = {{"isAdColonyAdAvailable", true}},
         .said = "AdColony ad Available: AdColony ad Available"},
        {.what = "the video ad was shown",
         .reach = [](Arcade& a) { title(a), a.game.java("isAdColonyAdAvailable", ""); },
         .act = callback("AdColonyVideoShown"),
         .watch = 0.2,
         .calls = {},
         .shown = "MainScreen",
         .stored = {{"isAdColonyAdAvailable", false}},
         .said = "AdColony Video Compelte: AdColony Video Compelte"},
        {.what = "the share sheet is done",
         .reach = title,
         .act = callback("saveShareCallback"),
         .watch = 0.2,
         .calls = {},
         .shown = "MainScreen",
         .said = "Sharing Done"},
        {.what = "background",
         .reach = title,
         .act = [](Arcade& a) { a.game.background(); },
         .watch = 0,
         .calls = {},
         .shown = "MainScreen",
         .stored = {{"isResumeOnLangChange", false}}},
        {.what = "foreground",
         .reach = [](Arcade& a) { title(a), a.game.background(); },
         .act = [](Arcade& a) { a.game.foreground(); },
         .watch = 0.2,
         .calls = {},
         .shown = "MainScreen",
         .stored = {{"isResumeOnLangChange", true}}},
        {.what = "a second foreground",
         .reach = [](Arcade& a) { title(a), a.game.background(), a.game.foreground(); },
         .act = [](Arcade& a) { a.game.foreground(); },
         .watch = 0.2,
         .calls = {"brivoResumeCallback"},
         .shown = "MainScreen",
         .stored = {{"isResumeOnLangChange", false}}},
    };
    for (const Row& row : rows)
        check(row);
}

TEST(JavaCallbacks, TheBackKeyOnEveryScreen)
{
    std::vector<Row> rows = {
        {.what = "splash",
         .reach = [](Arcade& a) { a.wait(0.5); },
         .act = pressing(6),
         .watch = 1.0,
         .calls = {},
         .shown = "SplashScreen"},
        {.what = "title, before its keypad is on",
         .reach = [](Arcade& a) { a.waitFor("MainScreen", 2.1), a.wait(0.5); },
         .act = pressing(6),
         .watch = 0.4, // the home pop-up is asked for at 1.0 s
         .calls = {"getInstance"},
         .shown = "MainScreen"},
        {.what = "title, with its keypad on",
         .reach = title,
         .act = pressing(6),
         .watch = 1.0,
         .calls = {"getInstance"},
         .shown = "MainScreen"},
        {.what = "level select, paged on while its click plays",
         .reach = [](Arcade& a) { pageTo(a, 2), tapAt(a, kNextPicture); },
         .act = pressing(6),
         .watch = 1.2,
         .calls = kTitleBuilt,
         .shown = "MainScreen",
         .heard = {"Other button.mp3"},
         .stopsAll = true,
         .runningView = 1},
    };
    for (int n = 1; n <= 8; ++n)
        rows.push_back({.what = std::string("during the story of ") + level(n).scene,
                        .reach = inLevel(n, 2.0),
                        .act = pressing(6),
                        .watch = 2.5,
                        .calls = kLevelSelectBuilt,
                        .shown = "LevelScreen",
                        .heard = {level(n).storyLine},
                        .stopsAll = true,
                        .runningView = n});
    rows.push_back({.what = "another key in a level",
                    .reach = inLevel(3, 2.0),
                    .act = pressing(4),
                    .watch = 1.0,
                    .calls = {},
                    .shown = "phase3",
                    .heard = {level(3).storyLine}});
    rows.push_back({.what = "level 1 with its notice board open",
                    .reach =
                        [](Arcade& a) {
                            enter(a, 1, 7.5);
                            a.tap(test::chef::kThumb.x, test::chef::kThumb.y);
                            a.wait(0.5);
                            ASSERT_TRUE(test::chef::level().board.isOpen());
                        },
                    .act = pressing(6),
                    .watch = 2.5,
                    .calls = kLevelSelectBuilt,
                    .shown = "LevelScreen",
                    .stopsAll = true,
                    .runningView = 1});
    rows.push_back({.what = "level 2 with its result board shown",
                    .reach = level2Result,
                    .act = pressing(6),
                    .watch = 2.5,
                    .calls = kLevelSelectBuilt,
                    .shown = "LevelScreen",
                    .stopsAll = true,
                    .runningView = 2});
    rows.push_back({.what = "level 3 with its wire pop-up open",
                    .reach =
                        [](Arcade& a) {
                            enter(a, 3, 7.5);
                            test::kitchen::openWire(a);
                            ASSERT_TRUE(test::kitchen::level().wire.isOpen());
                        },
                    .act = pressing(6),
                    .watch = 2.5,
                    .calls = kLevelSelectBuilt,
                    .shown = "LevelScreen",
                    .stopsAll = true,
                    .runningView = 3});
    rows.push_back({.what = "level 4 with its result board shown",
                    .reach = level4Result,
                    .act = pressing(6),
                    .watch = 2.5,
                    .calls = kLevelSelectBuilt,
                    .shown = "LevelScreen",
                    .stopsAll = true,
                    .runningView = 4});
    rows.push_back({.what = "level 8 on its final screen",
                    .reach = dressUpFinal,
                    .act = pressing(6),
                    .watch = 2.5,
                    .calls = kLevelSelectBuilt,
                    .shown = "LevelScreen",
                    .stopsAll = true,
                    .runningView = 8});
    for (const Row& row : rows)
        check(row);
}

TEST(JavaCallbacks, ButtonsThatCallTheJavaSide)
{
    std::vector<Row> rows = {
        {.what = "title Share",
         .reach = title,
         .act = tapping(kTitleShare),
         .watch = 1.2,
         .calls = {"hideMore", "getAd", "adshow", "SaveImageAndroidJNI(Image_Save.png)", "showMore"},
         .shown = "MainScreen",
         .said = "Image Captured Successfully"},
        {.what = "title Play",
         .reach = title,
         .act = tapping(kPlay),
         .watch = 0.4 + 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen"},
        {.what = "level select Back, on level 3's picture",
         .reach = [](Arcade& a) { pageTo(a, 3); },
         .act = tapping(kLevelBack),
         .watch = 1.2,
         .calls = kTitleBuilt,
         .shown = "MainScreen",
         .runningView = 3},
        {.what = "home item of level 2 while its countdown speaks",
         .reach = inLevel(2, 7.5),
         .act = tapping(kHome),
         .watch = 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen",
         .heard = {"321 go.mp3"},
         .stopped = {"321 go.mp3"},
         .runningView = 2},
        {.what = "home item of level 6 while its start line plays",
         .reach = inLevel(6, 5.5),
         .act = tapping(kHome),
         .watch = 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen",
         .heard = {"ow the oven needs repairing and cleaning.mp3"},
         .runningView = 6},
        {.what = "Menu of level 2's result board",
         .reach = level2Result,
         .act = tapping(test::kMenu),
         .watch = 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen",
         .runningView = 2},
        {.what = "Menu of level 4's result board",
         .reach = level4Result,
         .act = tapping(test::kMenu),
         .watch = 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen",
         .runningView = 4},
        {.what = "Share of the final screen",
         .reach = dressUpFinal,
         .act = tapping(test::dressup::kShare),
         .watch = 0.5,
         .calls = {"SaveImageAndroidJNI(Image_Save.png)"},
         .shown = "phase10",
         .said = "Image Captured Successfully"},
        {.what = "Menu of the final screen",
         .reach = dressUpFinal,
         .act = tapping(kFinalMenu),
         .watch = 2.5,
         .calls = kLevelSelectBuilt,
         .shown = "LevelScreen",
         .stopsAll = true,
         .runningView = 8},
    };
    // A phase's arrows while its start line plays, the story card shrunk to nothing: the
    // neighbour is built at once. Only level 2's arrows silence what plays.
    for (int n = 1; n <= 8; ++n) {
        for (int way : {-1, 1}) {
            engine::Vec2 at = way < 0 ? level(n).back : level(n).next;
            if (at.x == 0)
                continue;
            rows.push_back({.what = std::string(way < 0 ? "back" : "next") + " arrow of " + level(n).scene,
                            .reach = inLevel(n, 6.5),
                            .act = [at](Arcade& a) { a.tap(at.x, at.y); },
                            .watch = 0.5,
                            .calls = phaseBuilt(n + way),
                            .shown = "TransitionRoundFade",
                            .heard = n == 8 ? std::vector<std::string>{} // its start line is short
                                            : std::vector<std::string>{level(n).startLine},
                            .stopsAll = n == 2,
                            .runningView = n + way});
        }
    }
    for (int n = 1; n <= 8; ++n)
        rows.push_back({.what = std::string("the picture of ") + level(n).scene,
                        .reach = [n](Arcade& a) { pageTo(a, n), a.wait(0.5); },
                        .act = tapping(kPicture),
                        .watch = 1.0,
                        .calls = join({"hideMore"}, phaseBuilt(n)),
                        .shown = level(n).scene,
                        .runningView = n});
    for (const Row& row : rows)
        check(row);
}

// What a launch reads of what the last run stored: the resume toggle as the last event left
// it and the video ad's availability as it was; the banner's scale is given back to 1.
TEST(JavaCallbacks, TheNextLaunchReadsWhatTheCallbacksStored)
{
    std::string data;
    {
        test::Player first;
        data = first.game.dataDir() + "/kept";
    }
    std::filesystem::create_directories(data);
    {
        test::Player p({.dataDir = data});
        p.wait(2.5);
        p.game.java("ScaleMyView", "89");
        p.game.java("isAdColonyAdAvailable", "");
        p.game.background();
        p.game.foreground(); // leaves the toggle set
        p.wait(0.6);
        ASSERT_FLOAT_EQ(engine::Director::instance().runningScene()->getScaleY(), 0.9f);
    }
    {
        test::Player p({.dataDir = data});
        EXPECT_FLOAT_EQ(engine::Director::instance().runningScene()->getScaleY(), 1.0f);
        EXPECT_TRUE(engine::Settings::instance().getBool("isAdColonyAdAvailable"));
        auto stored = storedSettings(p); // the launch's banner settings, flushed
        for (auto [key, value] : {std::pair<const char*, nlohmann::json>{"Scale_Ratio", 1.0},
                                  {"AdScaleRatio", 1.0},
                                  {"Ad_Gravity_Bottom", true}})
            EXPECT_TRUE(stored.contains(key) && same(stored[key], value)) << key << ": " << stored.dump();
        p.game.foreground();
        p.collect();
        EXPECT_EQ(p.count("java", "brivoResumeCallback"), 1);
    }
    std::filesystem::remove_all(data);
}
