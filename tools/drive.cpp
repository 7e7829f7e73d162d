// plumbakery-drive: the whole game from its native entry, with no window and no sound
// device, on a stepped clock, driven by one command a line on standard input and answering
// each with one line of JSON.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/DriveCommand.h"
#include "tools/Harness.h"

namespace {

struct Arguments {
    plum::HarnessOptions options;
    bool ok = true;
};

Arguments parseArguments(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes the word after the flag and moves i onto it, so the loop won't read it as a flag.
        // With no word left, it clears ok and returns an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : (a.ok = false, std::string{}); };
        if (flag == "--data")
            a.options.dataDir = value();
        else if (flag == "--assets")
            a.options.assetsDir = value();
        else if (flag == "--seed") {
            std::string text = value();
            char* end = nullptr;
            a.options.seed = std::strtoull(text.c_str(), &end, 10);
            // For "12x" end stops at the x, so the seed is refused. Empty text also leaves end on
            // the terminator, hence its own test.
            a.ok = a.ok && !text.empty() && *end == '\0';
        } else if (flag == "--language")
            a.options.language = value();
        else
            a.ok = false;
    }
    return a;
}

} // namespace

int main(int argc, char** argv)
try {
    Arguments args = parseArguments(argc, argv);
    if (!args.ok) {
        std::fprintf(stderr,
                     "usage: plumbakery-drive [--data DIR] [--assets DIR] [--seed N] [--language CODE] < script\n");
        return 2;
    }
    // One game serves the whole script, so each command acts on the state left by those before it.
    plum::Harness game(args.options);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Blank lines, including a lone carriage return, get no answer.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        nlohmann::json answer = plum::runDriveCommand(game, line);
        // An error answer goes out without these three fields, and takeEvents is not called.
        if (!answer.contains("error")) {
            // Rounds to milliseconds: 1.23456 becomes 1.235.
            answer["time"] = std::round(game.time() * 1000) / 1000;
            answer["scene"] = game.sceneName();
            answer["events"] = plum::eventsToJson(game.takeEvents());
        }
        // endl flushes, so a caller on a pipe can read this answer before sending its next
        // command.
        std::cout << answer.dump() << std::endl;
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "plumbakery-drive: %s\n", e.what());
    return 1;
}
