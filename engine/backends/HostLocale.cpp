/*
 * Reduces the system's list of preferred locales to one language code; language collects the list
 * from SDL and firstLanguage does the parsing, which needs no SDL.
 */
#include "engine/backends/HostLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine::backends {
namespace {

constexpr const char* kNoLanguage = "en";

// The cast matters: isalpha is undefined for a negative char, such as a byte of UTF-8 text.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::string HostLocale::firstLanguage(const std::vector<std::string>& locales)
{
    if (locales.empty())
        return kNoLanguage;
    const std::string& locale = locales.front();
    // "pt_BR" is cut at 2 to "pt". With no separator the search gives npos, and min brings it back
    // to the full length.
    std::string code = locale.substr(0, std::min(locale.find_first_of("_-.@"), locale.size()));
    if (code.empty() || !std::all_of(code.begin(), code.end(), isLetter) || code == "C" || code == "POSIX")
        return kNoLanguage;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return code;
}

std::string HostLocale::language()
{
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null. The strings are copied out
        // before the list is freed.
        for (const SDL_Locale* l = list; l->language; ++l)
            locales.emplace_back(l->language);
        SDL_free(list);
    }
    return firstLanguage(locales);
}

} // namespace engine::backends
