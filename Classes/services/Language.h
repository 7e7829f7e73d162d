#pragma once
// The device-language table: a code's position is the language index used as LanguageID.
#include <string>

namespace plum {

inline constexpr int kEnglish = 13;

// The index of a lower-case code in the table, or 13 (English) when it is not there.
int languageIndex(const std::string& code);
// The eleven languages the game hands to the Java side as they are.
bool isSupportedLanguage(int index);

} // namespace plum
