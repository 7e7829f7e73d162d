// plum-bench: the game's speed and memory, each figure against a floor measured in the same
// run on the same machine, printed as one table. `plum-bench --stories N` is its own helper:
// N whole stories in one process, printing the memory after each.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "BenchTable.h"
#include "ChildRun.h"
#include "FirstBuilds.h"
#include "FrameTimes.h"
#include "StoryScenes.h"
#include "StoryWalk.h"
#include "engine/core/Trace.h"
#include "engine/core/WorkerPool.h"

namespace {

using engine::backends::GlRenderer;

// With seven starts the median is the fourth fastest, so a few slow ones do not move it.
constexpr int kLaunches = 7;
// At least 2: the growth is measured from the second story's figures.
constexpr int kStoriesForGrowth = 10;

// The harness's drawing device; the game's events are not kept, as in the desktop host.
engine::backends::GlRenderer* screen()
{
    engine::Trace::instance().setRecording(false);
    // Callers make the Harness first and ask for the device afterwards. The cast gives null both
    // when there is no device and when it is of another kind, and the callers then give up.
    auto* renderer = dynamic_cast<GlRenderer*>(engine::Renderer::device());
    if (!renderer)
        std::fprintf(stderr, "plum-bench: no drawing device here (an OpenGL ES 2 driver is needed)\n");
    return renderer;
}

// The frames of the story on the real renderer, and the floor before and after it; false
// when the story could not be played.
bool timeTheStory(bench::BenchTable& table, double& floor)
{
    plum::Harness game;
    GlRenderer* renderer = screen();
    if (!renderer)
        return false;
    // Installed ahead of the walk, because the builds read at the end of this function happen
    // while it is played.
    bench::FirstBuilds::install();
    bench::FrameTimes times(*renderer);
    double before = times.floor(300);
    // The label travels with each frame, and the figures are looked up below by scene name. The
    // name a scene passes to playing() must therefore match its name in storyScenes() exactly.
    bench::StoryWalk walk(game, [&](auto& playing, auto& input) { times.frame(game, playing, input); });
    if (!walk.play()) {
        std::fprintf(stderr, "plum-bench: the story stopped: %s\n", walk.error.c_str());
        return false;
    }
    double after = times.floor(300);
    // The machine may speed up or slow down during the story, so one floor stands for both ends:
    // 2.0 ms before and 2.4 ms after give 2.2 ms.
    floor = (before + after) / 2;
    table.note(fmt::format("floor: {:.3f} ms before the story, {:.3f} ms after; their mean is used", before, after));
    std::string slowest = "slowest whole frame while played, in floors (and which frame of the play it was):";
    // The cake draws its canvases at once while painting: its frames may cost more.
    auto painting = [](const std::string& scene) { return scene == "Phase5_cakeDecoration"; };
    for (const auto& scene : bench::storyScenes()) {
        auto& s = times.byName[scene.name];
        // The last number is in floors too: with a floor of 2 ms, 0.1 stands for 0.2 ms of game
        // work and the cake's 1 for 2 ms.
        table.inFloors("frame's game work, " + scene.name, bench::median(s.work), floor,
                       painting(scene.name) ? 1 : 0.1);
        // An index from zero, printed with one added: index 0 of 180 frames reads "frame 1 of
        // 180".
        auto at = std::max_element(s.whole.begin(), s.whole.end()) - s.whole.begin();
        slowest += fmt::format(" {} {:.2f} (frame {} of {});", scene.name, bench::slowest(s.whole) / floor, at + 1,
                               s.whole.size());
    }
    for (const auto& scene : bench::storyScenes())
        table.inFloors("whole frame drawn, " + scene.name, bench::median(times.byName[scene.name].whole), floor,
                       painting(scene.name) ? 3.5 : 3);
    // Taken from the time of the input rather than the whole frame, because the brush move is made
    // inside the input call.
    table.inFloors(bench::kPaintMove, bench::median(times.byName[bench::kPaintMove].input), floor, 5);
    double passes = times.twoCanvasPasses(300);
    table.note(fmt::format("the driver's price of a paint move's two canvases: a 10-unit square drawn into a "
                           "stroke-sized canvas, then one into a screen-sized canvas, takes {:.3f} ms ({:.2f} floors)",
                           passes, passes / floor));
    table.note(slowest);
    std::string sent = "sent to the device per frame while played, medians of quads / megapixels drawn / cleared:";
    for (const auto& scene : bench::storyScenes()) {
        auto& s = times.byName[scene.name];
        sent += fmt::format(" {} {:.0f} / {:.2f} / {:.2f};", scene.name, bench::median(s.quads),
                            bench::median(s.pixels) / 1e6, bench::median(s.cleared) / 1e6);
    }
    table.note(sent);
    for (const auto& scene : bench::storyScenes()) {
        auto& b = bench::FirstBuilds::builds()[scene.name];
        table.inFloors("first build, " + scene.name, b.ms, floor, 40);
        table.note(fmt::format("first build of {}: {:.1f} ms until its pictures are decoded; {:.1f} ms of decoding "
                               "{} pictures ({:.1f} megapixels) summed over the threads, {:.1f} ms reading rigs",
                               scene.name, b.ms, b.decodingMs, b.pictures, b.megapixels, b.rigsMs));
    }
    return true;
}

// Milliseconds from the start to the first present, and the peak memory by then in megabytes,
// of each program started.
struct Launch {
    // One entry per start in both, in the same order.
    std::vector<double> ms, peak;
};
struct Launches {
    Launch game, empty, picture; // picture: the empty window that draws one picture
};

// Each program started `kLaunches` times, in turn, up to its first present.
bool launch(Launches& out, const std::string& videoDriver)
{
    // mkdtemp writes the real name over the X's in place, so `folder` holds the finished path
    // afterwards. The stamp and whatever the programs save under XDG_DATA_HOME go there, and all
    // of it is removed at the end.
    std::string folder = (std::filesystem::temp_directory_path() / "plum-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return false;
    std::string stamp = folder + "/stamp";
    const std::string preload = PLUM_BENCH_STAMP, assets = PLUM_BENCH_ASSETS;
    // LD_PRELOAD puts the stamp library into each program started, so the three are timed by the
    // same means. The stamp file brings back the time of the present and the peak memory.
    std::vector<std::string> environment = {"LD_PRELOAD=" + preload,          "PLUM_PRESENT_STAMP=" + stamp,
                                            "SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy",
                                            "XDG_DATA_HOME=" + folder,        "PLUM_ASSETS=" + assets};
    bool ok = true;
    const std::pair<const char*, Launch*> programs[] = {
        {PLUM_BENCH_EMPTY, &out.empty}, {PLUM_BENCH_PICTURE, &out.picture}, {PLUM_BENCH_GAME, &out.game}};
    // The programs take turns within a round, so a slow spell of the machine falls on all three
    // rather than on one. After a failure the round is finished but no new one begins.
    for (int i = 0; i < kLaunches && ok; ++i)
        for (auto [program, figures] : programs) {
            // An old stamp would credit this program with the last one's present. Without a file
            // `presented` stays 0, which fails the check against the start below.
            std::filesystem::remove(stamp);
            auto run = bench::runChild({program}, environment);
            long long presented = 0;
            long peak = 0; // kibibytes
            if (FILE* f = std::fopen(stamp.c_str(), "r")) {
                ok = std::fscanf(f, "%lld %ld", &presented, &peak) == 2 && ok;
                std::fclose(f);
            }
            ok = ok && run.status == 0 && presented > run.startNs;
            // Both times are nanoseconds and must come from the same clock: a difference of
            // 250,000,000 is 250 ms.
            figures->ms.push_back(double(presented - run.startNs) / 1e6);
            // From kibibytes to megabytes of a million bytes: 100,000 becomes 102.4.
            figures->peak.push_back(double(peak) * 1024 / 1e6);
        }
    std::filesystem::remove_all(folder);
    if (!ok)
        std::fprintf(stderr, "plum-bench: a program did not reach its first frame\n");
    return ok;
}

// What the helper prints after one story, in the order in which storyMemory reads it.
struct AfterStory {
    double resident = 0, heap = 0, peak = 0; // megabytes
};

// The memory after each of `stories` whole stories played in one run.
bool storyMemory(int stories, std::vector<AfterStory>& after)
{
    // The path of this very program, wherever it was started from. The stories run in a child of
    // their own, so the memory used by the frame timing here is not counted in.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    auto run = bench::runChild({self, "--stories", std::to_string(stories)}, {});
    std::istringstream lines(run.output);
    std::string word;
    int story = 0;
    AfterStory m;
    // Reads lines such as "story 2 120.500 60.200 150.000". Text that does not fit the pattern
    // ends the loop early, and the count below then shows that stories are missing.
    while (lines >> word >> story >> m.resident >> m.heap >> m.peak)
        after.push_back(m);
    bool ok = run.status == 0 && int(after.size()) == stories;
    if (!ok)
        std::fprintf(stderr, "plum-bench: %d stories in one run did not end well\n", stories);
    return ok;
}

// The launch against the empty window's; the window's peak memory in `windowPeak`.
bool launchFigures(bench::BenchTable& table, double& windowPeak)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    std::string videoDriver = asked && *asked ? asked : "offscreen";
    Launches launches;
    if (!launch(launches, videoDriver))
        return false;
    double empty = bench::median(launches.empty.ms), picture = bench::median(launches.picture.ms);
    table.ratio(fmt::format("launch to first frame (median of {})", kLaunches), bench::median(launches.game.ms), empty,
                1.3, "ms");
    // Handed back as the base for the story's peak memory. It stays 0 when the launches fail,
    // which table() relies on.
    windowPeak = bench::median(launches.empty.peak);
    table.note(fmt::format("peak memory at the first frame: the game {:.1f} MB, the empty window {:.1f} MB",
                           bench::median(launches.game.peak), windowPeak));
    table.note(fmt::format("the driver's price of one picture: the empty window that compiles the game's shader, "
                           "uploads a 768x1024 picture and draws it once reaches its first frame in {:.1f} ms "
                           "({:.2f} times the empty window) at a peak of {:.1f} MB",
                           picture, picture / empty, bench::median(launches.picture.peak)));
    return true;
}

// Two separate runs: one story for the peak, ten for the growth.
bool memoryFigures(bench::BenchTable& table, double windowPeak)
{
    std::vector<AfterStory> one, ten;
    if (!storyMemory(1, one) || !storyMemory(kStoriesForGrowth, ten))
        return false;
    table.difference("peak memory over the whole story", one[0].peak, windowPeak, 80);
    // Index 1 is the second story. storyMemory has already checked that there are as many entries
    // as stories, so both references are good. Eight stories lie between them, so a growth of 2 MB
    // is 0.25 MB a story.
    auto &two = ten[1], &last = ten.back();
    table.difference("memory after ten stories, above after two", last.resident, two.resident, 2);
    table.difference("heap in use after ten stories, above after two", last.heap, two.heap, 2);
    std::string line = "after each story, resident / heap in use (MB):";
    for (auto& m : ten)
        line += fmt::format(" {:.1f}/{:.1f}", m.resident, m.heap);
    table.note(line);
    return true;
}

// `part`: "frames", "launch", "memory" (with the launch, its yardstick), or empty for all.
int table(const std::string& part)
{
    bool all = part.empty(), ok = true;
    // Set before a Harness exists, so that SDL finds it when sound is started; the 1 replaces a
    // value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bench::BenchTable table;
    double floor = 0, windowPeak = 0;
    if (all || part == "frames")
        ok = timeTheStory(table, floor);
    table.note(fmt::format("the engine decodes pictures on {} worker threads here (the cores this process may use)",
                           engine::WorkerPool::threadCount()));
    // Memory needs the launch for the empty window's peak. The call stands before `&& ok`, so a
    // failed story does not keep the launch from being measured.
    if (all || part != "frames")
        ok = launchFigures(table, windowPeak) && ok;
    // Without the window's peak there is nothing to compare with, and the long story runs are
    // skipped.
    if (all || part == "memory")
        ok = windowPeak > 0 && memoryFigures(table, windowPeak) && ok;
    // Printed after a failure too, with the figures gathered until then. The exit code tells
    // whether the measuring ran to its end.
    table.print();
    return ok ? 0 : 1;
}

// The helper: plays the stories, drawing every frame as the desktop host does.
int stories(int count)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plum::Harness game;
    GlRenderer* renderer = screen();
    if (!renderer)
        return 1;
    // The label is not needed here. The touches come before the step, so the game sees them in the
    // same frame.
    bench::StoryWalk walk(game, [&](auto&, auto& input) {
        input();
        game.frame();
        bench::drawFrame(*renderer);
    });
    // One walk and one game serve all the stories, so what a story leaves behind is still there in
    // the next one's figures.
    for (int story = 1; story <= count; ++story) {
        if (!walk.play()) {
            std::fprintf(stderr, "plum-bench: the story stopped: %s\n", walk.error.c_str());
            return 1;
        }
        malloc_trim(0); // what the allocator keeps but does not use is not the game's
        // Bytes in use in the heap proper (uordblks) and in blocks mapped on their own (hblkhd);
        // large allocations would be missed without the second.
        struct mallinfo2 heap = mallinfo2();
        long pages = 0, resident = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            // The second number in statm is the resident size in pages: 30,000 pages of 4096 bytes
            // make 122.88 MB.
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(f);
        }
        std::printf("story %d %.3f %.3f %.3f\n", story, double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6,
                    double(heap.uordblks + heap.hblkhd) / 1e6, bench::peakMegabytes());
        // Into a pipe, output is held back in a buffer. Flushing hands over each finished story
        // even if a later one crashes.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--stories")
        return stories(std::atoi(argv[2]));
    std::string part = argc == 2 ? argv[1] : "";
    // No argument leaves `part` empty, which means all. An empty argument given by hand has argc 2
    // and gets the usage text.
    if (argc == 1 || part == "frames" || part == "launch" || part == "memory")
        return table(part);
    std::fprintf(stderr,
                 "usage: plum-bench [frames|launch|memory]   (every figure against its floor; all by default)\n");
    return 2;
}
