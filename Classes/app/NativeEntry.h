#pragma once
// What the hosts call into the game: the native entry when the library is loaded, and the
// callbacks the Java side makes. jni/ forwards its exported functions here.
namespace plum {

// Logs "brivo_android_app_init" and creates the application object (once).
void nativeEntry();
// The banner space callback: a number in decimal text; null reads as empty.
void onScaleMyView(const char* text);
void onAdColonyAdAvailable();
void onAdColonyVideoShown();
void onSaveShareCallback();

} // namespace plum
