// The desktop program: the game in a window.
#include <cstdio>

#include "DesktopHost.h"
#include "GameFactory.h"

int main(int argc, char** argv)
{
    auto options = desktop::HostOptions::parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", options.error.c_str(), desktop::HostOptions::usage(argv[0]).c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", desktop::HostOptions::usage(argv[0]).c_str());
        return 0;
    }
    if (options.version) {
        std::printf("plumbakery %s\n", PLUM_VERSION);
        return 0;
    }
    auto app = plum::createApplication();
    desktop::DesktopHost host(options);
    return host.run(*app);
}
