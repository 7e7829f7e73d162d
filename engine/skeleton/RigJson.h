#pragma once
// Reading the rig and atlas files: JSON that may be cut off, garbled or hostile. Every reader
// throws RigError with the reason; the loader catches it and reports one line naming the file.
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::rig {

using Json = nlohmann::json;

struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers beyond this are a damaged file, not a pose: they would only give infinities later.
inline constexpr float kLargest = 1e6f;
// Rigs nest five levels deep; anything past this is refused before the parser allocates for it.
inline constexpr int kDeepest = 32;

// The whole text as JSON; throws on bad syntax or nesting deeper than kDeepest.
Json parse(const std::string& text);
// Reads an asset with a size limit in bytes; nothing when it is missing or too large.
std::optional<std::string> read(const std::string& file, size_t limit);

// Typed reads that throw RigError naming what was wrong.
const Json& member(const Json& object, const char* key);
const Json* optionalMember(const Json& object, const char* key);
float number(const Json& value, const std::string& what);
const Json& list(const Json& value, const std::string& what);
// The object, or an empty one when the key was absent (null).
const Json& object(const Json* value, const std::string& what);
std::string text(const Json& value, const std::string& what);
// [x, y], or the fallback when the key is absent.
Vec2 pair(const Json& object, const char* key, Vec2 fallback);
float number(const Json& object, const char* key, float fallback);
// The folder part of a path, with its slash ("" for a bare name).
std::string folderOf(const std::string& path);

} // namespace engine::rig
