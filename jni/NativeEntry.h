#pragma once
// The native side of the application's Java bridge class: JNI_OnLoad puts the engine's
// Java calls on this VM and runs the native entry; the callbacks the bridge class declares
// are exported under their JNI names and forward to the game.
#include <jni.h>

// The native entry, run once as the library is loaded, before anything is drawn.
extern "C" JNIEXPORT void brivo_android_app_init(JNIEnv* env);
