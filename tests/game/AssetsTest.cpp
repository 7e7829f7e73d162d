// assets/ against the names the sources can ask for (AssetNames.h): every name has its file,
// every file loads as what it is, and no file lies there that nothing can ask for. The whole
// story's run checks the other way round, that the scan sees every name the game asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "AssetNames.h"
#include "Play.h"
#include "engine/audio/Mp3Duration.h"
#include "engine/backends/PngCodec.h"
#include "engine/core/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Plist.h"

namespace {

// Named in the sources, but files the game writes rather than reads.
const std::set<std::string> kWritten = {"Image_Save.png"};

// Files that the build itself takes from assets/ (the installed icon), as `assets/NAME`.
std::set<std::string> takenByTheBuild()
{
    std::set<std::string> out;
    const std::regex reference(R"(assets/([A-Za-z0-9_.-]+))");
    for (const char* list : {"/CMakeLists.txt", "/desktop/CMakeLists.txt"}) {
        std::ifstream in(PLUM_SOURCE_DIR + std::string(list));
        std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator m(text.begin(), text.end(), reference), end; m != end; ++m)
            out.insert((*m)[1]);
    }
    return out;
}

std::set<std::string> assetFiles()
{
    std::set<std::string> files;
    for (auto& entry : std::filesystem::directory_iterator(plum::defaultAssetsDir()))
        if (entry.is_regular_file())
            files.insert(entry.path().filename().string());
    return files;
}

// Why the file does not load as what its extension says, or "" when it does. Pictures that
// a list or atlas names are added to `named`.
std::string loadProblem(const std::string& file, std::set<std::string>& named)
{
    auto bytes = engine::Files::instance().readAsset(file);
    if (!bytes || bytes->empty())
        return "unreadable";
    if (file.ends_with(".png")) {
        auto picture = engine::backends::PngCodec::decode(*bytes);
        return picture && picture->width > 0 && picture->height > 0 ? "" : "not a picture";
    }
    if (file.ends_with(".mp3")) {
        auto length = engine::mp3Duration(*bytes);
        return length && *length > 0.05 ? "" : "not a sound with a length";
    }
    if (std::string picture = test::pictureNamedBy(file); !picture.empty())
        named.insert(picture);
    if (file.ends_with(".atlas")) {
        auto atlas = engine::Atlas::load(file);
        if (!atlas || atlas->regionCount() == 0)
            return "not an atlas";
        return atlas->page() ? "" : "its page does not load";
    }
    if (file.ends_with(".json")) {
        std::string atlas = file.substr(0, file.size() - 5) + ".atlas";
        auto rig = engine::SkeletonData::load(file, atlas, 1.0f);
        return rig ? "" : "not a rig with " + atlas;
    }
    auto list = engine::Plist::load(file);
    if (!list)
        return "not a property list";
    if (list.find("texture"))
        return engine::ParticleSystem::create(file)->isLoaded() ? "" : "not a particle list";
    return "";
}

} // namespace

TEST(Assets, EveryNameOfTheSourcesHasAFileThatLoadsAndNoOtherFileLiesThere)
{
    test::Player p; // the game's asset folder and a drawing device for the pages
    test::AssetNames names = test::scanSources(PLUM_SOURCE_DIR "/Classes");
    std::set<std::string> files = assetFiles();
    ASSERT_GT(files.size(), 100u);

    for (const std::string& name : names.whole) {
        if (test::hasAssetExtension(name) && !kWritten.count(name)) {
            EXPECT_TRUE(files.count(name)) << "named in the sources, not in assets/: " << name;
        }
    }
    for (auto& [format, pattern] : names.formats) {
        bool matched =
            std::any_of(files.begin(), files.end(), [&](const std::string& f) { return std::regex_match(f, pattern); });
        EXPECT_TRUE(matched) << "no file for the format " << format;
    }

    std::set<std::string> named; // by atlases and particle lists
    for (const std::string& file : files) {
        std::string problem = loadProblem(file, named);
        EXPECT_EQ(problem, "") << file;
    }
    for (const std::string& file : named)
        EXPECT_TRUE(files.count(file)) << "named by an asset, not in assets/: " << file;
    std::set<std::string> built = takenByTheBuild();
    for (const std::string& file : files)
        EXPECT_TRUE(names.askable(file) || named.count(file) || built.count(file)) << "nothing can ask for " << file;
    p.collect();
    EXPECT_EQ(p.count("missing", ""), 0);
}
