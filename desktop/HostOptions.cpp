/*
 * Turns the program's arguments into a HostOptions value and builds the text that explains them.
 * parse reads from left to right and stops at the first argument it cannot take, leaving the
 * message in error, so a caller looks at error before the other fields.
 */
#include "HostOptions.h"

namespace desktop {

HostOptions HostOptions::parse(int argc, const char* const* argv)
{
    HostOptions options;
    // Starts at 1, since argv[0] is the program's name.
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        std::string arg = argv[i];
        // The 9 below is the length of "--assets=", so "--assets=pics" gives "pics". With nothing
        // after the equals sign, or no argument after "--assets", the error branch is reached.
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--version")
            options.version = true;
        else if (arg == "--verbose" || arg == "-v")
            options.verbose = true;
        else if (arg == "--assets" && i + 1 < argc)
            options.assets = argv[++i];
        else if (arg.rfind("--assets=", 0) == 0 && arg.size() > 9)
            options.assets = arg.substr(9);
        else if (arg == "--assets" || arg == "--assets=")
            options.error = "--assets needs a folder";
        else
            options.error = "unknown option: " + arg;
    }
    return options;
}

std::string HostOptions::usage(const std::string& program)
{
    return "Usage: " + program +
           " [--assets FOLDER] [--verbose]\n"
           "\n"
           "Tobi's Plum Bakery, a cooking game for small children.\n"
           "\n"
           "  --assets FOLDER  where the game's pictures and sounds are (else PLUM_ASSETS,\n"
           "                   else found beside the program)\n"
           "  --verbose        show the game's debug log lines, not only its errors\n"
           "  --help           show this and stop\n"
           "  --version        show the version and stop\n"
           "\n"
           "Escape is the back key. The game saves into the user's data folder.\n";
}

} // namespace desktop
