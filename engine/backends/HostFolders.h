#pragma once
// Where a host finds the game's assets and fonts from any working folder, and where the game
// may write.
#include <string>
#include <vector>

namespace engine::backends {

class HostFolders {
public:
    // The folder of the running program, ending with a slash; empty when unknown.
    static std::string executableFolder();
    // The per-user folder the game may write to, $XDG_DATA_HOME/app or else
    // $HOME/.local/share/app, made if missing, ending with a slash. Empty when it is no
    // folder or cannot be written; `problem` then names it and says why.
    static std::string userFolder(const std::string& app, std::string& problem);
    // The asset folder: the option if one is given (empty when it is no folder), else the
    // environment value if it is a folder, else beside the program: ../assets (the build
    // tree) or ../share/plumbakery/assets (installed). Empty when none is found.
    static std::string findAssets(const std::string& option, const std::string& environment,
                                  const std::string& executableFolder);
    // Folders that hold label fonts: ../fonts (the build tree) and ../share/plumbakery/fonts
    // beside the program, and a fonts folder beside the assets; only those that exist.
    static std::vector<std::string> findFonts(const std::string& executableFolder, const std::string& assets);
};

} // namespace engine::backends
