#pragma once
// The asset names the game's sources can ask for, read from the sources themselves. A name is
// written whole ("Play.png"), as a printf format ("Ph5_%d_thumb_%d.png"), or as a prefix that a
// number and an extension complete ("curtain" + std::to_string(i) + ".png", numbered(
// "phase10_cap_", n), kCap + "1.png"). A literal after a `+` is the end of such a name, not a
// name. Comments are left out.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/storage/Plist.h"

namespace test {

inline const std::vector<std::string> kAssetExtensions = {".png", ".mp3", ".json", ".atlas", ".plist"};

inline bool hasAssetExtension(const std::string& name)
{
    return std::any_of(kAssetExtensions.begin(), kAssetExtensions.end(),
                       [&](const std::string& ext) { return name.size() > ext.size() && name.ends_with(ext); });
}

struct AssetNames {
    std::set<std::string> whole;
    std::set<std::string> prefixes;
    std::vector<std::pair<std::string, std::regex>> formats; // as written, and as a pattern

    // True when the sources can ask for `file`.
    bool askable(const std::string& file) const
    {
        if (whole.count(file))
            return true;
        for (auto& [text, pattern] : formats)
            if (std::regex_match(file, pattern))
                return true;
        if (!hasAssetExtension(file))
            return false;
        std::string stem = file.substr(0, file.rfind('.'));
        size_t digits = stem.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1])))
            --digits;
        return digits < stem.size() && prefixes.count(stem.substr(0, digits));
    }

    // Sorts one string literal; `afterPlus` when the code before it ends with a `+`.
    void add(const std::string& literal, bool afterPlus)
    {
        if (literal.empty())
            return;
        if (!hasAssetExtension(literal)) {
            prefixes.insert(literal);
        } else if (literal.find('%') != std::string::npos) {
            formats.emplace_back(literal, std::regex(patternOf(literal)));
        } else if (!afterPlus) {
            whole.insert(literal);
        }
    }

    // A printf format as a pattern: each %d a run of digits, everything else as it stands.
    static std::string patternOf(const std::string& format)
    {
        std::string out;
        for (size_t i = 0; i < format.size(); ++i) {
            if (format.compare(i, 2, "%d") == 0) {
                out += "[0-9]+";
                ++i;
            } else if (std::isalnum(static_cast<unsigned char>(format[i])) || format[i] == '_' || format[i] == ' ') {
                out += format[i];
            } else {
                out += std::string("\\") + format[i];
            }
        }
        return out;
    }

    // Every string literal of one source text, outside comments.
    void scan(const std::string& text)
    {
        char lastCode = 0; // the last character of code before a literal, spaces left out
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "//") == 0) {
                i = text.find('\n', i);
                if (i == std::string::npos)
                    return;
            } else if (text.compare(i, 2, "/*") == 0) {
                i = text.find("*/", i);
                if (i == std::string::npos)
                    return;
                ++i;
            } else if (text[i] == '\'') {
                i = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
                if (i == std::string::npos)
                    return;
                lastCode = '\'';
            } else if (text[i] == '"') {
                std::string literal;
                for (++i; i < text.size() && text[i] != '"'; ++i)
                    literal += text[i] == '\\' ? text[++i] : text[i];
                add(literal, lastCode == '+');
                lastCode = '"';
            } else if (!std::isspace(static_cast<unsigned char>(text[i]))) {
                lastCode = text[i];
            }
        }
    }
};

// The names in every header and source under `folder`.
inline AssetNames scanSources(const std::string& folder)
{
    AssetNames names;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        names.scan({std::istreambuf_iterator<char>(in), {}});
    }
    return names;
}

// The picture an atlas or a particle list names, asked for on its behalf; "" for none.
inline std::string pictureNamedBy(const std::string& file)
{
    if (file.ends_with(".atlas")) {
        auto atlas = engine::Atlas::load(file);
        return atlas ? atlas->pageName() : "";
    }
    if (file.ends_with(".plist")) {
        engine::Plist list = engine::Plist::load(file);
        const engine::Plist* texture = list.find("texture");
        return texture ? texture->asString() : "";
    }
    return "";
}

} // namespace test
