// plumbakery-monkey: the seeded random player. Plays a number of commands over every screen
// and says what went wrong; --script writes what it played as a driver script (line by
// line, so a crash leaves it whole up to the fatal command), --replay plays a script
// instead, with the same watch. Either stops at the first fault and exits 1.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/Harness.h"
#include "tools/Monkey.h"

namespace {

struct Arguments {
    uint64_t seed = 1;
    long events = 1000;
    std::string script, replay;
    bool ok = true;
};

Arguments parseArguments(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : (a.ok = false, std::string{}); };
        auto number = [&]() {
            std::string text = value();
            char* end = nullptr;
            unsigned long long n = std::strtoull(text.c_str(), &end, 10);
            a.ok = a.ok && !text.empty() && *end == '\0';
            return n;
        };
        if (flag == "--seed")
            a.seed = number();
        else if (flag == "--events")
            a.events = static_cast<long>(number());
        else if (flag == "--script")
            a.script = value();
        else if (flag == "--replay")
            a.replay = value();
        else
            a.ok = false;
    }
    return a;
}

void replay(plum::Monkey& monkey, const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    while (monkey.watch().faults().empty() && std::getline(in, line))
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            monkey.send(line);
}

} // namespace

int main(int argc, char** argv)
try {
    Arguments args = parseArguments(argc, argv);
    if (!args.ok) {
        std::fprintf(stderr, "usage: plumbakery-monkey [--seed N] [--events N] [--script FILE] [--replay FILE]\n");
        return 2;
    }
    plum::HarnessOptions options;
    options.seed = args.seed;
    plum::Harness game(options);
    plum::Monkey monkey(game, args.seed);
    std::ofstream script;
    if (!args.script.empty()) {
        script.open(args.script);
        monkey.onCommand = [&](const std::string& line) { script << line << std::endl; };
    }
    if (args.replay.empty())
        monkey.play(args.events);
    else
        replay(monkey, args.replay);
    for (const auto& [scene, count] : monkey.perScene())
        std::fprintf(stderr, "%8ld  %s\n", count, scene.c_str());
    std::fprintf(stderr, "%ld commands, %.3f s of play, ending in %s\n", monkey.played(), game.time(),
                 game.sceneName().c_str());
    for (const std::string& fault : monkey.watch().faults())
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
    return monkey.watch().faults().empty() ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "plumbakery-monkey: %s\n", e.what());
    return 1;
}
