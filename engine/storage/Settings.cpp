#include "engine/storage/Settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Json = nlohmann::json;
constexpr size_t kFileLimit = 4u << 20; // bytes; a store of a few hundred keys is a few KB
constexpr int kMostKeptAside = 20;
// The store holds plain values; deeper nesting is damage, and writing it back would recurse
// once a level until the stack runs out.
constexpr int kDeepest = 64;

bool exists(const std::string& file)
{
    std::error_code error;
    return std::filesystem::exists(file, error);
}

} // namespace

Settings& Settings::instance()
{
    static Settings settings;
    return settings;
}

std::string Settings::path() const
{
    const std::string& folder = Files::instance().writablePath();
    return folder.empty() ? std::string() : folder + kFileName;
}

void Settings::load()
{
    std::string file = path();
    if (loaded_ && file == loadedFrom_)
        return;
    values_ = Json::object();
    loaded_ = true;
    loadedFrom_ = file;
    dirty_ = false;
    failureReported_ = false;
    leftInPlace_ = false;
    wrongKinds_.clear();
    if (file.empty())
        return;
    Files::clearTemporaries(file); // what writes cut short left behind
    if (!exists(file))
        return;
    std::error_code why;
    auto text = Files::readFile(file, kFileLimit, why);
    if (!text && why != std::errc::file_too_large) {
        // Not bad content: the file may be whole, so it is neither kept aside nor written over.
        leftInPlace_ = true;
        logError("settings file cannot be read: " + file + ": " + why.message() +
                 "; the settings are kept in memory and not saved");
        return;
    }
    bool tooDeep = false;
    auto shallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep; // from there on everything is dropped, the whole object too
    };
    Json parsed = text ? Json::parse(*text, shallow, false) : Json(Json::value_t::discarded);
    if (parsed.is_object())
        values_ = std::move(parsed);
    else
        keepAside(file);
}

// The damaged file goes under the first free name, so that nothing of it is lost to the next
// flush. Where it cannot go (every name taken, or a folder or anything else in the way), it
// stays in place and is never written over: the game plays with no settings and saves none.
void Settings::keepAside(const std::string& file)
{
    std::string aside = file + ".damaged";
    for (int n = 2; exists(aside) && n <= kMostKeptAside; ++n)
        aside = file + ".damaged-" + std::to_string(n);
    std::string why;
    std::error_code error;
    if (exists(aside))
        why = "every name for it is taken, up to " + aside;
    else
        std::filesystem::rename(file, aside, error);
    if (error)
        why = aside + ": " + error.message();
    if (why.empty()) {
        logError("settings file is damaged, kept aside as " + aside + "; starting with no settings");
        return;
    }
    leftInPlace_ = true;
    logError("settings file is damaged and cannot be moved aside (" + why + "); " + file +
             " is left as it is, and the game plays with no settings and does not save them");
}

bool Settings::write()
{
    std::string file = path();
    if (file.empty())
        return false; // no folder at all: the host has said so, naming the folder it wanted
    if (leftInPlace_)
        return false; // said when it was read
    // Text that is not UTF-8 is written with replacement characters rather than not at all.
    std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::error_code why;
    if (Files::replaceFile(file, text, why))
        return true;
    if (!std::exchange(failureReported_, true))
        logError("settings cannot be saved in \"" + Files::instance().writablePath() + "\" (" + why.message() +
                 "); they are kept in memory");
    return false;
}

// A value of another kind than the one asked for reads as the absent value; the key is named
// once a launch, since a getter may be asked every frame.
const nlohmann::json* Settings::find(const std::string& key, bool (Json::*fits)() const noexcept, const char* kind)
{
    load();
    auto it = values_.find(key);
    if (it == values_.end())
        return nullptr;
    if (((*it).*fits)())
        return &*it;
    if (wrongKinds_.insert(key).second)
        logError("settings file " + loadedFrom_ + " holds a " + it->type_name() + " at \"" + key + "\", where " + kind +
                 " belongs; it reads as if it were absent");
    return nullptr;
}

void Settings::set(const std::string& key, nlohmann::json value)
{
    std::lock_guard lock(mutex_);
    load();
    Json& slot = values_[key];
    if (slot != value) {
        slot = std::move(value);
        dirty_ = true;
    }
}

bool Settings::getBool(const std::string& key)
{
    std::lock_guard lock(mutex_);
    auto value = find(key, &Json::is_boolean, "a bool");
    return value && value->get<bool>();
}

int Settings::getInt(const std::string& key)
{
    std::lock_guard lock(mutex_);
    auto value = find(key, &Json::is_number, "a number");
    constexpr int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (!value)
        return 0;
    if (value->is_number_unsigned())
        return static_cast<int>(std::min<uint64_t>(value->get<uint64_t>(), highest));
    if (value->is_number_integer())
        return static_cast<int>(std::clamp(value->get<int64_t>(), lowest, highest));
    double real = value->get<double>(); // a hand-edited file may hold 1e300 where an int was written
    return std::isfinite(real) ? static_cast<int>(std::clamp(real, double(lowest), double(highest))) : 0;
}

float Settings::getFloat(const std::string& key)
{
    std::lock_guard lock(mutex_);
    auto value = find(key, &Json::is_number, "a number");
    if (!value)
        return 0.0f;
    double real = value->get<double>();
    constexpr double highest = std::numeric_limits<float>::max();
    return std::isfinite(real) ? static_cast<float>(std::clamp(real, -highest, highest)) : 0.0f;
}

std::string Settings::getString(const std::string& key)
{
    std::lock_guard lock(mutex_);
    auto value = find(key, &Json::is_string, "a text");
    return value ? value->get<std::string>() : std::string();
}

void Settings::setBool(const std::string& key, bool value) { set(key, value); }
void Settings::setInt(const std::string& key, int value) { set(key, value); }
// Stored as the shortest decimal that reads back as the same float (0.9, not 0.899999976);
// JSON holds no infinity or NaN, so they are stored as 0.
void Settings::setFloat(const std::string& key, float value)
{
    double shortest = 0;
    if (std::isfinite(value)) {
        std::string text = fmt::format("{}", value);
        std::from_chars(text.data(), text.data() + text.size(), shortest);
    }
    set(key, shortest);
}
void Settings::setString(const std::string& key, const std::string& value) { set(key, value); }

bool Settings::flush()
{
    std::lock_guard lock(mutex_);
    load();
    if (!dirty_)
        return true;
    dirty_ = !write();
    return !dirty_;
}

void Settings::reload()
{
    std::lock_guard lock(mutex_);
    loaded_ = false;
}

} // namespace engine
