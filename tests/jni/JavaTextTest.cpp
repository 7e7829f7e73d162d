/*
 * Checks the conversions between UTF-8 and UTF-16, valid text in both directions and malformed
 * text in the direction where it can occur. Malformed input is replaced by U+FFFD, and the good
 * characters around it survive.
 */
#include <gtest/gtest.h>

#include "JavaText.h"

using javabridge::utf16FromUtf8;
using javabridge::utf8FromUtf16;

namespace {

struct Case {
    std::string utf8;
    std::u16string utf16;
};

} // namespace

TEST(JavaText, BadBytesBecomeOneReplacementEach)
{
    const Case cases[] = {
        {"\xC3", u"\uFFFD"},                               // cut short at the end
        {"\xE4\xB8", u"\uFFFD\uFFFD"},                     // cut short: the lead, then a lone continuation
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"a\x80z", u"a\uFFFDz"},
        {"\xE4\xB8z", u"\uFFFD\uFFFDz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8.size() << " bytes";
}

TEST(JavaText, ValidTextGoesBothWays)
{
    // The text with a zero inside is built with its length, 3, because a plain literal would end
    // at the zero. U+1F370 takes four bytes in UTF-8 and the pair D83C DF70 in UTF-16.
    const Case cases[] = {
        {"", u""},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC3\xA9\xE4\xB8\xAD", u"\u00E9\u4E2D"},
        {"\xF0\x9F\x8D\xB0", u"\U0001F370"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(JavaText, LoneSurrogatesBecomeReplacements)
{
    // EF BF BD is U+FFFD in UTF-8. A high half with no low half after it, a low half alone and a
    // high half at the very end are each covered.
    EXPECT_EQ(utf8FromUtf16(u"\xD83Cx"), "\xEF\xBF\xBDx");
    EXPECT_EQ(utf8FromUtf16(u"x\xDF70"), "x\xEF\xBF\xBD");
    EXPECT_EQ(utf8FromUtf16(std::u16string(1, u'\xD83C')), "\xEF\xBF\xBD");
}
