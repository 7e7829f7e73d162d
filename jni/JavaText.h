#pragma once
// Text between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls speak a modified
// UTF-8 that differs for NUL and for characters outside the basic plane, so the bridge
// converts itself and uses the UTF-16 calls.
#include <jni.h>

#include <string>
#include <string_view>

namespace javabridge {

// Bytes that are not UTF-8 become U+FFFD, one for each bad byte.
std::u16string utf16FromUtf8(std::string_view text);
// A surrogate without its partner becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

// A new local reference, or null (with nothing pending) if Java had no room for it.
jstring javaString(JNIEnv* env, std::string_view text);
// The whole text, of any length; a null string reads as empty.
std::string textFromJava(JNIEnv* env, jstring text);

} // namespace javabridge
