#pragma once
// The key-value settings store: one JSON object in the writable folder ("settings.json"),
// read at first use and replaced whole on each flush. A write goes to a temporary file of its
// own beside it that is synced and renamed over the old one, so a kill at any moment leaves
// the old file or the new one, and two copies of the game never write into one file. A
// damaged file is kept aside as "settings.json.damaged" (then "-2", "-3", ... "-20") and the
// store starts empty. A file that cannot be read (a folder in its place, no permission), or
// a damaged one that cannot be kept aside, is reported with its reason, left alone and never
// written over; a folder that cannot be written is reported once, with the system's reason.
// In all three the game goes on with the settings in memory. Any thread may call it.
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    static Settings& instance();

    // The stored value, or false, 0, 0.0 or the empty text when the key is absent or holds
    // another kind of value (an integer and a real read as each other); a key of another
    // kind is named once, with the kind it holds.
    bool getBool(const std::string& key);
    int getInt(const std::string& key);
    float getFloat(const std::string& key);
    std::string getString(const std::string& key);

    // In memory until the next flush.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Writes the store if it changed; false when it could not be written.
    bool flush();
    // Forgets what is in memory and reads the file again at the next call, as a new launch would.
    void reload();
    // The file the store lives in: "settings.json" in the writable folder.
    std::string path() const;

    static constexpr const char* kFileName = "settings.json";

private:
    Settings() = default;
    void load();
    void keepAside(const std::string& file);
    bool write();
    const nlohmann::json* find(const std::string& key, bool (nlohmann::json::*fits)() const noexcept, const char* kind);
    void set(const std::string& key, nlohmann::json value);

    std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    std::string loadedFrom_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool failureReported_ = false;
    // The file is there but could not be read, or is damaged and could not be moved aside:
    // never written over.
    bool leftInPlace_ = false;
    std::set<std::string> wrongKinds_; // keys already named for holding another kind of value
};

} // namespace engine
