#pragma once
// Times how long each scene takes to build the first time the game asks for it: the scene
// function behind each place, wrapped, until the pictures it loaded are decoded (its first
// frame would wait for them), with what went into it: pictures decoded (their time summed
// over the threads that decoded them) and rigs read. Install after the launch, before the title is asked for (the
// splash asks after 2 s).
#include <map>
#include <string>

namespace bench {

class FirstBuilds {
public:
    struct Build {
        double ms = 0;         // the whole build
        double decodingMs = 0; // of which decoding pictures
        int pictures = 0;
        double megapixels = 0;
        double rigsMs = 0; // of which reading rigs, their pictures included
    };
    // Each scene's first build, by the class of its layer.
    static std::map<std::string, Build>& builds();
    static void install();
};

} // namespace bench
