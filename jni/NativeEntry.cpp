#include "NativeEntry.h"

#include <cstdio>
#include <memory>

#include "JavaText.h"
#include "JniJavaCalls.h"
#include "app/NativeEntry.h"
#include "engine/backends/PngCodec.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/core/Memory.h"
#include "engine/core/Trace.h"

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace {

// The class that declares the callbacks; its class loader finds the application's classes.
constexpr const char* kBridgeClass = "com/brightmoss/vantor/jni/AndroidJNI";

// A process that runs for hours keeps no trace; its log lines go to the platform's log.
void logToPlatform()
{
    engine::Trace::instance().setRecording(false);
    engine::Trace::instance().setSink([](const engine::TraceEvent& event) {
        if (event.kind != "log")
            return;
#if defined(__ANDROID__)
        __android_log_write(ANDROID_LOG_DEBUG, "plum", event.name.c_str());
#else
        std::fprintf(stderr, "%s\n", event.name.c_str());
#endif
    });
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    logToPlatform();
    engine::JavaCalls::install(std::make_unique<javabridge::JniJavaCalls>(vm, env, kBridgeClass));
    engine::tuneMemoryForPictures();
    engine::backends::PngCodec::install();
    engine::backends::TtfRasterizer::install();
    brivo_android_app_init(env);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void brivo_android_app_init(JNIEnv*) { plum::nativeEntry(); }

// The callbacks may be declared static or not: the second argument is the class or the
// object, and is not used.
extern "C" JNIEXPORT void JNICALL Java_com_brightmoss_vantor_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject,
                                                                                        jstring text)
{
    plum::onScaleMyView(javabridge::textFromJava(env, text).c_str());
}

extern "C" JNIEXPORT void JNICALL Java_com_brightmoss_vantor_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject)
{
    plum::onAdColonyAdAvailable();
}

extern "C" JNIEXPORT void JNICALL Java_com_brightmoss_vantor_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject)
{
    plum::onAdColonyVideoShown();
}

extern "C" JNIEXPORT void JNICALL Java_com_brightmoss_vantor_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject)
{
    plum::onSaveShareCallback();
}
