// plumbakery-drive: the whole game from its native entry, with no window and no sound
// device, on a stepped clock, driven by one command a line on standard input and answering
// each with one line of JSON.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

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
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : (a.ok = false, std::string{}); };
        if (flag == "--data")
            a.options.dataDir = value();
        else if (flag == "--assets")
            a.options.assetsDir = value();
        else if (flag == "--seed") {
            std::string text = value();
            char* end = nullptr;
            a.options.seed = std::strtoull(text.c_str(), &end, 10);
            a.ok = a.ok && !text.empty() && *end == '\0';
        } else if (flag == "--language")
            a.options.language = value();
        else
            a.ok = false;
    }
    return a;
}

nlohmann::json error(const std::string& text) { return {{"error", text}}; }

// Runs one command; an answer without "error" is filled with time, scene and events after.
nlohmann::json run(plum::Harness& game, const std::string& line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    nlohmann::json answer = nlohmann::json::object();
    auto numbers = [&](int need, float* out) {
        for (int i = 0; i < need; ++i)
            if (!(in >> out[i]))
                return false;
        return true;
    };
    auto finger = [&]() {
        int f = 0;
        return (in >> f) ? f : 0;
    };
    float v[2];
    if (command == "wait") {
        double seconds;
        if (!(in >> seconds) || seconds < 0 || seconds > 36000)
            return error("wait takes seconds");
        game.wait(seconds);
    } else if (command == "down" || command == "move" || command == "up") {
        if (!numbers(2, v))
            return error(command + " takes X Y [FINGER]");
        int f = finger();
        if (command == "down")
            game.down(v[0], v[1], f);
        else if (command == "move")
            game.move(v[0], v[1], f);
        else
            game.up(v[0], v[1], f);
    } else if (command == "cancel") {
        game.cancel(finger());
    } else if (command == "key") {
        int code;
        if (!(in >> code))
            return error("key takes a code");
        game.key(code);
    } else if (command == "background") {
        game.background();
    } else if (command == "foreground") {
        game.foreground();
    } else if (command == "java") {
        std::string name, text;
        in >> name;
        std::getline(in >> std::ws, text);
        if (!game.java(name, text))
            return error("unknown Java callback: " + name);
    } else if (command == "nodes") {
        answer["nodes"] = game.nodes();
    } else if (command == "shot") {
        std::string file;
        if (!(in >> file))
            return error("shot takes a file");
        if (!game.shot(file))
            return error("could not save " + file);
    } else {
        return error("unknown command: " + command);
    }
    return answer;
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
    plum::Harness game(args.options);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        nlohmann::json answer = run(game, line);
        if (!answer.contains("error")) {
            answer["time"] = std::round(game.time() * 1000) / 1000;
            answer["scene"] = game.sceneName();
            answer["events"] = plum::eventsToJson(game.takeEvents());
        }
        std::cout << answer.dump() << std::endl;
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "plumbakery-drive: %s\n", e.what());
    return 1;
}
