#pragma once
// The language the desktop's user prefers, as the game asks for it: a lower-case code such as
// "en" or "zh".
#include <string>
#include <vector>

namespace engine::backends {

class HostLocale {
public:
    // The code of the system's first preferred locale; "en" when none is set.
    static std::string language();
    // The code of the first of `locales` (as the system writes them: "de", "pt_BR",
    // "sr@latin"), lower-cased and without country, encoding or variant. "en" when the list
    // is empty or starts with a locale that names no language ("C", "POSIX").
    static std::string firstLanguage(const std::vector<std::string>& locales);
};

} // namespace engine::backends
