/*
 * Turns untrusted text into JSON and hands out its values with their types and ranges checked.
 * parse measures the nesting before the parser runs, then insists on an object at the top. The
 * typed reads build on optionalMember, which treats a null value like an absent key, and they
 * report what is wrong by throwing RigError. References they return point into the JSON passed in,
 * so it must outlive them.
 */
#include "engine/skeleton/RigJson.h"

#include <cmath>

#include "engine/core/Files.h"

namespace engine::rig {
namespace {

// Brackets outside strings, counted before parsing: a file of a million '[' must not become a
// million nested arrays in memory.
bool nestsWithin(const std::string& text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so in "\"[" the inner quote does not end the string and
            // the bracket after it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            // Stray closers can take the depth below zero; the parser refuses such text
            // afterwards.
            --depth;
        }
    }
    return true;
}

} // namespace

Json parse(const std::string& text)
{
    if (!nestsWithin(text, kDeepest))
        throw RigError("nested too deeply");
    // The false turns off the parser's own exceptions: bad syntax comes back as a discarded value,
    // and callers need to catch RigError only.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw RigError("not valid JSON");
    if (!json.is_object())
        throw RigError("not a JSON object");
    return json;
}

std::optional<std::string> read(const std::string& file, size_t limit)
{
    return Files::instance().readAsset(file, limit);
}

const Json& member(const Json& object, const char* key)
{
    const Json* found = optionalMember(object, key);
    if (!found)
        throw RigError(std::string("no \"") + key + "\"");
    return *found;
}

const Json* optionalMember(const Json& object, const char* key)
{
    if (!object.is_object())
        throw RigError(std::string("\"") + key + "\" asked of something that is not an object");
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

float number(const Json& value, const std::string& what)
{
    if (!value.is_number())
        throw RigError(what + " is not a number");
    // Checked as a double, before narrowing: 1e300 is refused here instead of overflowing the
    // float. Exactly kLargest still passes.
    double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > kLargest)
        throw RigError(what + " is out of range");
    return static_cast<float>(v);
}

const Json& list(const Json& value, const std::string& what)
{
    if (!value.is_array())
        throw RigError(what + " is not a list");
    return value;
}

const Json& object(const Json* value, const std::string& what)
{
    // Static, so the reference returned for an absent key stays valid after the call and callers
    // can loop over it as over an object without members.
    static const Json empty = Json::object();
    if (value && !value->is_object())
        throw RigError(what + " is not an object");
    return value ? *value : empty;
}

std::string text(const Json& value, const std::string& what)
{
    if (!value.is_string())
        throw RigError(what + " is not a text");
    return value.get<std::string>();
}

Vec2 pair(const Json& object, const char* key, Vec2 fallback)
{
    const Json* found = optionalMember(object, key);
    if (!found)
        return fallback;
    if (!found->is_array() || found->size() != 2)
        throw RigError(std::string("\"") + key + "\" is not a pair of numbers");
    return {number((*found)[0], key), number((*found)[1], key)};
}

float number(const Json& object, const char* key, float fallback)
{
    const Json* found = optionalMember(object, key);
    return found ? number(*found, key) : fallback;
}

std::string folderOf(const std::string& path)
{
    // "rigs/a.json" gives "rigs/", ready to have a file name appended.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine::rig
