/*
 * Gives the engine missing and damaged pictures, particles, skeletons, atlases, fonts and sounds,
 * and checks that it carries on. BadAssets fills a folder with a good rig and broken files and
 * makes it the asset root. Each case makes a node from one bad asset, adds it to the running
 * scene, lets time pass and draws it; only then is the trace read, which must hold one log line
 * and a missing event naming the asset. Sounds have no node and are checked by their id instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "RigFixture.h"
#include "Stage.h"
#include "engine/audio/Audio.h"
#include "engine/backends/PngCodec.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

// A folder of damaged assets beside the good test rig.
class BadAssets {
public:
    BadAssets()
    {
        folder_ = std::filesystem::temp_directory_path() / ("plum-bad-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The good rig lets a skeleton case break one half at a time: cut.json is loaded with a
        // whole atlas, and cut.atlas with a whole skeleton. Overwriting copes with a folder left
        // by a run with the same process id.
        for (auto name : {"rig.json", "rig.atlas", "rig.png"})
            std::filesystem::copy_file(test::kFixtures + "/" + name, folder_ / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // The sizes are given by hand because the bytes hold zeros, which would end a C string
        // early. They leave out the literal's own closing zero.
        write("cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // Split in two because a, b and c are hex digits: joined on, they would be read as part of
        // the \x05 before them.
        write("cut.mp3",
              "ID3\x04\0\0\0\0\0\x05"
              "abc",
              13);
        write("cut.plist", "<plist><dict><key>texture</key><string>", 38);
        write("cut.json", "{\"rig\": 1, \"bones\": [{\"name\": ", 31);
        write("cut.atlas", "{\"page\": ", 9);
        write("cut.ttf", "\0\1\0\0garbage", 11);
        Files::instance().setAssetRoot(folder_.string());
        // With the decoders in place, the cut picture and font fail on their contents and not for
        // want of something to read them.
        backends::PngCodec::install();
        backends::TtfRasterizer::install();
        Trace::instance().clear();
    }
    ~BadAssets() { std::filesystem::remove_all(folder_); }

private:
    void write(const char* name, const char* bytes, size_t size)
    {
        // Binary mode writes the bytes unchanged, line ends included.
        std::ofstream(folder_ / name, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
    }
    std::filesystem::path folder_;
};

// Counts the log lines that hold the name anywhere in their text; each comparison adds 0 or 1.
int linesNaming(const std::vector<TraceEvent>& events, const std::string& name)
{
    int n = 0;
    for (auto& e : events)
        n += e.kind == "log" && e.name.find(name) != std::string::npos;
    return n;
}

// Asks only whether there is such an event, not how many: the limit of one is for log lines.
bool missing(const std::vector<TraceEvent>& events, const std::string& name)
{
    for (auto& e : events)
        if (e.kind == "missing" && e.name.find(name) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Whatever is missing or damaged: one error line naming it, and the game goes on without it.
TEST(BadInput, EachKindOfBrokenAssetGivesOneLineAndTheGameGoesOn)
{
    test::Stage stage;
    BadAssets assets;
    struct Case {
        const char* what;
        const char* name; // what the line and the missing event must name
        // Called within the loop, after the trace is cleared, so that an error written while
        // loading counts for its own case.
        std::function<Handle<Node>()> make;
    };
    const std::vector<Case> cases = {
        {"missing picture", "gone.png", [] { return Handle<Node>(Sprite::create("gone.png")); }},
        {"cut-off picture", "cut.png", [] { return Handle<Node>(Sprite::create("cut.png")); }},
        {"missing particles", "gone.plist", [] { return Handle<Node>(ParticleSystem::create("gone.plist")); }},
        {"cut-off particles", "cut.plist", [] { return Handle<Node>(ParticleSystem::create("cut.plist")); }},
        {"missing skeleton", "gone.json", [] { return Handle<Node>(SkeletonNode::create("gone.json", "rig.atlas")); }},
        {"cut-off skeleton", "cut.json", [] { return Handle<Node>(SkeletonNode::create("cut.json", "rig.atlas")); }},
        {"missing atlas", "gone.atlas", [] { return Handle<Node>(SkeletonNode::create("rig.json", "gone.atlas")); }},
        {"cut-off atlas", "cut.atlas", [] { return Handle<Node>(SkeletonNode::create("rig.json", "cut.atlas")); }},
        {"missing font", "gone.ttf", [] { return Handle<Node>(Label::create("Hi", "gone.ttf", 30)); }},
        {"damaged font", "cut.ttf", [] { return Handle<Node>(Label::create("Hi", "cut.ttf", 30)); }},
        {"unknown animation", "dance",
         [] {
             // Both files are good here; what is missing is the animation, so the line must name
             // `dance` and not a file.
             auto rig = SkeletonNode::create("rig.json", "rig.atlas");
             rig->setAnimation(1, "dance", false);
             return Handle<Node>(rig);
         }},
    };
    for (auto& c : cases) {
        Trace::instance().clear();
        auto node = c.make();
        // A node comes back even when its asset cannot be used, so the code that makes one gets no
        // null.
        ASSERT_TRUE(node) << c.what;
        stage.scene->addChild(node);
        // Time passes and a frame is drawn before the count, so an asset reported again on update
        // or drawing would give two lines and fail.
        stage.wait(0.1);
        NullRenderer renderer;
        Director::instance().draw(renderer);
        auto events = Trace::instance().take();
        EXPECT_EQ(linesNaming(events, c.name), 1) << c.what;
        EXPECT_TRUE(missing(events, c.name)) << c.what;
    }
    for (const char* sound : {"gone.mp3", "cut.mp3"}) {
        Trace::instance().clear();
        unsigned id = Audio::instance().playEffect(sound);
        // The caller still gets an id other than 0, though nothing plays under it.
        EXPECT_NE(id, 0u) << sound;
        EXPECT_FALSE(Audio::instance().isEffectPlaying(id)) << sound;
        auto events = Trace::instance().take();
        EXPECT_EQ(linesNaming(events, sound), 1) << sound;
        EXPECT_TRUE(missing(events, sound)) << sound;
    }
}
