#pragma once
// The desktop program's command line.
#include <string>

namespace desktop {

struct HostOptions {
    std::string assets; // --assets FOLDER
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::string error; // what was wrong with the command line, if anything

    static HostOptions parse(int argc, const char* const* argv);
    static std::string usage(const std::string& program);
};

} // namespace desktop
