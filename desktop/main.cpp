// The desktop program: the game in a window.
#include <cstdio>

#include "DesktopHost.h"
#include "DesktopJava.h"
#include "app/NativeEntry.h"
#include "engine/core/Application.h"
#include "engine/core/JavaCalls.h"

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
    // The Java side is not here: advertisements, promotion and analytics do nothing, and the
    // share sheet shows the saved picture.
    engine::JavaCalls::install(std::make_unique<desktop::DesktopJava>());
    plum::nativeEntry();
    desktop::DesktopHost host(options);
    return host.run(*engine::Application::getInstance());
}
