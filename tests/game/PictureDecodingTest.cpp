#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Math.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Image.h"
#include "tools/Harness.h"

namespace {

constexpr int kShots = 6;

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Shots on the way from the launch into the first level, into `folder`: the splash, the
// title, the level select, the round fade half way (both scenes drawn), the level under its
// story card and after it; with the pictures decoded on the workers, or each at once.
void shootTheWay(const std::string& folder, bool inTheBackground)
{
    plum::Harness game;
    if (!inTheBackground)
        engine::ImageCodec::instance().wholeSize = nullptr; // every load decodes at once
    const double waits[kShots] = {1, 2.5, 1.5, 0.4, 1.5, 7};
    const engine::Vec2 tapsBefore[kShots] = {{}, {}, {484, 138}, {384, 556}, {}, {}};
    for (int i = 0; i < kShots; ++i) {
        if (tapsBefore[i].x > 0)
            game.tap(tapsBefore[i].x, tapsBefore[i].y);
        game.wait(waits[i]);
        game.shot(folder + "/shot" + std::to_string(i) + ".png");
    }
}

// In a process of its own: the game keeps state between harnesses of one process.
std::vector<std::string> shotsOnTheWay(bool inTheBackground)
{
    auto folder = std::filesystem::temp_directory_path() /
                  ("plum-decoding-" + std::to_string(getpid()) + (inTheBackground ? "-workers" : "-at-once"));
    std::filesystem::create_directories(folder);
    engine::WorkerPool::instance().shutdown(); // no thread of an earlier test holds a lock across the fork
    pid_t child = fork();
    if (child == 0) {
        shootTheWay(folder.string(), inTheBackground);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> shots;
    for (int i = 0; i < kShots; ++i)
        shots.push_back(bytesOf((folder / ("shot" + std::to_string(i) + ".png")).string()));
    std::filesystem::remove_all(folder);
    return shots;
}

} // namespace

TEST(PictureDecoding, ScreensAreTheSameWhereverThePicturesWereDecoded)
{
    auto workers = shotsOnTheWay(true);
    auto atOnce = shotsOnTheWay(false);
    for (int i = 0; i < kShots; ++i) {
        EXPECT_GT(workers[i].size(), 1000u) << "shot " << i;
        EXPECT_TRUE(workers[i] == atOnce[i]) << "shot " << i;
    }
    EXPECT_NE(workers[3], workers[4]); // the fade is caught half way
}
