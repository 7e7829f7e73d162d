#include "services/Language.h"

#include <algorithm>
#include <array>

namespace plum {
namespace {
// 55 codes in a fixed order; "em" at 12 and "px" at 39 keep every index where it is.
constexpr std::array<const char*, 55> kCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
constexpr std::array<int, 11> kSupported = {2, 10, 13, 15, 19, 21, 26, 29, 34, 41, 54};
} // namespace

int languageIndex(const std::string& code)
{
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (code == kCodes[i])
            return static_cast<int>(i);
    return kEnglish;
}

bool isSupportedLanguage(int index)
{
    return std::find(kSupported.begin(), kSupported.end(), index) != kSupported.end();
}

} // namespace plum
