// A settings file, garbled, found at launch: the store reads it or keeps it aside and starts
// empty; either way every getter answers, and what is set next is written and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzQuiet.h"
#include "engine/core/Files.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before each input.
const fs::path& folder()
{
    static const fs::path path = fs::temp_directory_path() / ("settings-fuzz-" + std::to_string(getpid()));
    return path;
}

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    fs::remove_all(folder());
    fs::create_directories(folder());
    engine::Files::instance().setWritablePath(folder().string() + "/");
    std::ofstream(folder() / "settings.json", std::ios::binary) << fuzz::text(data, size);
    auto& settings = engine::Settings::instance();
    settings.reload();
    for (const char* key : {"KalvoIndex", "KalvoResetData", "Scale_Ratio", "1000", "", "IsAppOpenFirsTime_Kalvo"}) {
        (void)settings.getBool(key);
        (void)settings.getInt(key);
        (void)settings.getFloat(key);
        (void)settings.getString(key);
    }
    settings.setInt("KalvoIndex", 7);
    settings.setString("1000", "Tobi_Pan.atlas");
    check(settings.flush());
    settings.reload();
    check(settings.getInt("KalvoIndex") == 7 && settings.getString("1000") == "Tobi_Pan.atlas");
    return 0;
}
