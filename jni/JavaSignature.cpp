/*
 * Reads a signature from the left: counts the leading string parameters, then accepts a void,
 * class or array result directly after them.
 */
#include "JavaSignature.h"

namespace javabridge {

JavaSignature JavaSignature::parse(std::string_view signature)
{
    constexpr std::string_view kString = "Ljava/lang/String;";
    JavaSignature parsed;
    if (signature.empty() || signature.front() != '(')
        return parsed;
    size_t at = 1;
    for (; signature.substr(at).starts_with(kString); at += kString.size())
        ++parsed.strings;
    // Two strings and ")V" leave at = 37 here. Another parameter stays in front of the ')', as in
    // "I)V", and matches no result.
    std::string_view rest = signature.substr(at);
    if (rest == ")V")
        parsed.result = Result::Void;
    else if ((rest.size() > 3 && rest.starts_with(")L") && rest.ends_with(';')) ||
             (rest.size() > 2 && rest.starts_with(")[")))
        parsed.result = Result::Object; // a class or an array
    return parsed;
}

} // namespace javabridge
