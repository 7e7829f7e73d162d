#include "DesktopJava.h"

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

extern char** environ;

namespace desktop {

bool DesktopJava::callStatic(const std::string&, const std::string& method, const std::string&,
                             const std::vector<std::string>& args)
{
    if (method == "SaveImageAndroidJNI" && !args.empty())
        share(args.front());
    return true;
}

bool DesktopJava::callStaticObject(const std::string&, const std::string&, const std::string&,
                                   engine::JavaObject& result)
{
    result = {}; // no activity object here: nothing is called on it
    return true;
}

bool DesktopJava::callMethod(engine::JavaObject, const std::string&, const std::string&) { return true; }

void DesktopJava::share(const std::string& file)
{
    // Only the game's own picture is shown: the name is joined to the writable folder and
    // handed to the viewer as one argument, never through a shell.
    if (file.find('/') != std::string::npos)
        return;
    const std::string& folder = engine::Files::instance().writablePath();
    if (folder.empty()) { // said at launch; a file of that name in the working folder is not ours
        engine::logError("no picture to show: there is no folder to save it in");
        return;
    }
    std::string path = folder + file;
    std::printf("Saved picture: %s\n", path.c_str());
    std::fflush(stdout);
    char program[] = "xdg-open";
    std::vector<char> argument(path.begin(), path.end());
    argument.push_back('\0');
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
        engine::logError("no picture viewer to open " + path);
    // The viewer runs on; its exit is collected without waiting for it.
    waitpid(child, nullptr, WNOHANG);
}

} // namespace desktop
