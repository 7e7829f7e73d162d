/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and carries the result into and out
 * of Java strings. Malformed input does not stop a conversion: each bad byte or lone surrogate is
 * replaced and reading goes on behind it.
 */
#include "JavaText.h"

#include <climits>

namespace javabridge {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at text[i]; `length` gets the bytes it took (1 for a bad byte).
// Overlong forms, surrogates and values past U+10FFFF are bad, as UTF-8 defines them.
char32_t decode(std::string_view text, size_t i, size_t& length)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    unsigned char lead = byte(0);
    // Stays 1 on each early return, so the caller's loop moves on by one byte after a bad one.
    length = 1;
    if (lead < 0x80)
        return lead;
    // C0 and C1 could only start overlong forms, and leads above F4 lie past U+10FFFF, so they
    // count as bad.
    size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                   : lead >= 0xE0 && lead <= 0xEF ? 2
                   : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                  : 0;
    // i + extra is the index of the last byte needed; a sequence cut off by the end of the text is
    // bad.
    if (extra == 0 || i + extra >= text.size())
        return kReplacement;
    unsigned char second = byte(1);
    // The second byte's range is narrower after four leads: E0 and F0 raise the lower bound
    // against overlong forms, ED lowers the upper one against surrogates, F4 against values past
    // U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return kReplacement;
    // Keeps the lead's payload bits. For E2 82 AC the mask is 0x0F, and the code grows from 0x2 to
    // 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> (extra + 1));
    for (size_t k = 1; k <= extra; ++k) {
        if (!continuation(byte(k)))
            return kReplacement;
        code = (code << 6) | (byte(k) & 0x3F);
    }
    length = extra + 1;
    return code;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool highSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool lowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0, length = 0; i < text.size(); i += length) {
        char32_t code = decode(text, i, length);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and gives the pair
            // D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (highSurrogate(unit) && i + 1 < text.size() && lowSurrogate(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // The low half is used up with the high one; without this step it would be read again
            // as a lone surrogate.
            ++i;
        } else {
            appendUtf8(out, highSurrogate(unit) || lowSurrogate(unit) ? kReplacement : char32_t(unit));
        }
    }
    return out;
}

jstring javaString(JNIEnv* env, std::string_view text)
{
    std::u16string units = utf16FromUtf8(text);
    // jsize is a signed 32-bit count, so a greater length would not survive the cast below.
    if (units.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    // A failed NewString leaves an exception pending, which must be gone before the caller's next
    // JNI call.
    if (env->ExceptionCheck())
        env->ExceptionClear();
    return string;
}

std::string textFromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    // Copies into our own buffer: no pinned characters to release, no length to trust twice.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

} // namespace javabridge
