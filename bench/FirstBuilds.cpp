/*
 * Wraps the loaders and the scene factories so that a scene's build leaves a record of its cost.
 * The wrapped decoder and rig source add to one shared tally; a factory empties that tally, builds
 * its scene, waits for the decoding and files a copy under the scene's name. Builds must therefore
 * not overlap, or their costs would mix.
 */
#include "FirstBuilds.h"

#include <chrono>
#include <mutex>

#include "arcade/Phase2_fruitsColllection.h"
#include "arcade/Phase4_fruitCuttiing.h"
#include "cleaning/Phase1_chefCleaning.h"
#include "cleaning/phase3.h"
#include "cleaning/phase7.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "dressup/phase10.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FramePictures.h"
#include "engine/skeleton/SkeletonNode.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "services/Navigation.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

FirstBuilds::Build running; // what the loads since the last build began have cost
std::mutex decodings;       // the decoder runs on worker threads too

// The picture decoder and the rig source, wrapped to add up what they cost.
void countLoads()
{
    // The present decoder is copied out before it is replaced, so the wrapper calls the old one
    // and not itself. A second call would wrap the wrapper and count each picture twice.
    auto decode = engine::ImageCodec::instance().decode;
    engine::ImageCodec::instance().decode = [decode](const std::string& bytes) {
        auto start = Clock::now();
        auto image = decode(bytes);
        // Taken after the decode, so that threads can decode side by side and queue only for the
        // sums.
        std::lock_guard lock(decodings);
        running.decodingMs += millisecondsSince(start);
        running.pictures += 1;
        // A picture that fails to decode is still counted, but adds no area; one of 768 x 1024
        // adds about 0.79.
        running.megapixels += image ? double(image->width) * image->height / 1e6 : 0;
        return image;
    };
    auto rigs = engine::SkeletonNode::dataSource;
    engine::SkeletonNode::dataSource = [rigs](const std::string& data, const std::string& atlas, float scale) {
        auto start = Clock::now();
        auto rig = rigs(data, atlas, scale);
        running.rigsMs += millisecondsSince(start);
        return rig;
    };
}

} // namespace

std::map<std::string, FirstBuilds::Build>& FirstBuilds::builds()
{
    static std::map<std::string, Build> built;
    return built;
}

void FirstBuilds::install()
{
    using plum::Place;
    struct Entry {
        Place place;
        const char* name;
        engine::Handle<engine::Scene> (*scene)();
    };
    // Static because the factories keep references to its entries and run after this function has
    // returned.
    static const Entry table[] = {
        {Place::Title, "MainScreen", plum::MainScreen::scene},
        {Place::LevelSelect, "LevelScreen", plum::LevelScreen::scene},
        {Place::Level1, "Phase1_chefCleaning", plum::Phase1_chefCleaning::scene},
        {Place::Level2, "Phase2_fruitsColllection", plum::Phase2_fruitsColllection::scene},
        {Place::Level3, "phase3", plum::phase3::scene},
        {Place::Level4, "Phase4_fruitCuttiing", plum::Phase4_fruitCuttiing::scene},
        {Place::Level5, "Phase5_cakeDecoration", plum::Phase5_cakeDecoration::scene},
        {Place::Level6, "phase7", plum::phase7::scene},
        {Place::Level7, "Phase9_PizzaMaker", plum::Phase9_PizzaMaker::scene},
        {Place::Level8, "phase10", plum::phase10::scene},
    };
    countLoads();
    for (const Entry& e : table)
        plum::Navigation::setFactory(e.place, [&e] {
            engine::TextureCache::instance().finishDecoding(); // earlier loads are not this build's
            {
                // The lock is let go before the scene is built, since the decoder wrapper needs
                // the same mutex to add its costs.
                std::lock_guard lock(decodings);
                running = {};
            }
            auto start = Clock::now();
            auto scene = e.scene();
            // Until the pictures it shows are decoded too: its first frame would wait for them.
            if (scene)
                engine::FramePictures(*scene, engine::NullRenderer()).decodeAhead();
            engine::TextureCache::instance().finishDecoding();
            double ms = millisecondsSince(start);
            std::lock_guard lock(decodings);
            running.ms = ms;
            // An existing entry is left alone: after a first build of 400 ms, a second of 30 ms
            // changes nothing.
            builds().try_emplace(e.name, running); // only the first build counts
            return scene;
        });
}

} // namespace bench
