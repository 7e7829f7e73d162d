// The bridge test's own native side. It is linked against the bridge library and loaded
// after it, so that it drives the very engine and Java calls that the bridge library holds:
// it launches the game headless, steps its frames, taps, reads its log, and makes the
// facility's calls on the loading thread or on a thread of its own.
#include <jni.h>

#include <functional>
#include <thread>

#include "JavaText.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JavaCalls.h"
#include "engine/core/Trace.h"
#include "engine/scene/Director.h"

namespace {

using javabridge::textFromJava;

JavaVM* vm = nullptr;

// Runs `call` `times` times, here or on a new thread, and counts what it reports; -1 as
// soon as a call leaves an exception pending.
int run(JNIEnv* env, jint times, jboolean elsewhere, const std::function<int()>& call)
{
    auto loop = [&](JNIEnv* current) {
        int count = 0;
        for (jint i = 0; i < times; ++i) {
            count += call();
            JNIEnv* after = current;
            if (!after && vm->GetEnv(reinterpret_cast<void**>(&after), JNI_VERSION_1_6) != JNI_OK)
                continue; // the call did not even attach this thread
            if (after->ExceptionCheck())
                return -1;
        }
        return count;
    };
    if (!elsewhere)
        return loop(env);
    int result = 0;
    std::thread([&] { result = loop(nullptr); }).join();
    return result;
}

std::vector<std::string> texts(JNIEnv* env, jobjectArray array)
{
    std::vector<std::string> out;
    for (jsize i = 0, n = array ? env->GetArrayLength(array) : 0; i < n; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(textFromJava(env, item));
        env->DeleteLocalRef(item);
    }
    return out;
}

} // namespace

// This library must have its own: the JVM looks the name up through the library's
// dependencies too, and would run the bridge library's a second time.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* loaded, void*)
{
    vm = loaded;
    engine::Trace::instance().setRecording(true);
    engine::Trace::instance().clear();
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT jboolean JNICALL Java_plumtest_JniHarness_launch(JNIEnv* env, jclass, jstring assets,
                                                                      jstring writable)
{
    engine::Files::instance().setAssetRoot(textFromJava(env, assets));
    engine::Files::instance().setWritablePath(textFromJava(env, writable));
    engine::Application* application = engine::Application::getInstance();
    return application && application->applicationDidFinishLaunching();
}

extern "C" JNIEXPORT void JNICALL Java_plumtest_JniHarness_step(JNIEnv*, jclass, jint frames)
{
    for (jint i = 0; i < frames; ++i)
        engine::Director::instance().step(1.0 / 60);
}

extern "C" JNIEXPORT void JNICALL Java_plumtest_JniHarness_tap(JNIEnv*, jclass, jfloat x, jfloat y)
{
    engine::Director::instance().events().touchBegan(1, {x, y});
    engine::Director::instance().events().touchEnded(1, {x, y});
}

// The application leaving the screen and coming back, as the engine reports it.
extern "C" JNIEXPORT void JNICALL Java_plumtest_JniHarness_background(JNIEnv*, jclass)
{
    engine::Application::getInstance()->applicationDidEnterBackground();
}

extern "C" JNIEXPORT void JNICALL Java_plumtest_JniHarness_foreground(JNIEnv*, jclass)
{
    engine::Application::getInstance()->applicationWillEnterForeground();
}

// Log lines as they stand, message boxes as "message: " and their text.
extern "C" JNIEXPORT jobjectArray JNICALL Java_plumtest_JniHarness_takeLog(JNIEnv* env, jclass)
{
    std::vector<std::string> lines;
    for (const engine::TraceEvent& event : engine::Trace::instance().take())
        if (event.kind == "log" || event.kind == "message")
            lines.push_back(event.kind == "log" ? event.name : "message: " + event.name);
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(lines.size()), env->FindClass("java/lang/String"), nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring line = javabridge::javaString(env, lines[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    return array;
}

extern "C" JNIEXPORT jint JNICALL Java_plumtest_JniHarness_callStatic(JNIEnv* env, jclass, jstring cls, jstring method,
                                                                      jstring signature, jobjectArray args, jint times,
                                                                      jboolean elsewhere)
{
    std::string c = textFromJava(env, cls), m = textFromJava(env, method), s = textFromJava(env, signature);
    std::vector<std::string> a = texts(env, args);
    return run(env, times, elsewhere, [&] { return int(engine::JavaCalls::instance().callStatic(c, m, s, a)); });
}

// A static call for an object, then an instance call on it, then the object's release:
// 0 if the first call failed, 1 if only the first succeeded, 2 if both did.
extern "C" JNIEXPORT jint JNICALL Java_plumtest_JniHarness_callStaticThenMethod(JNIEnv* env, jclass, jstring cls,
                                                                                jstring method, jstring signature,
                                                                                jstring instanceMethod,
                                                                                jstring instanceSignature, jint times,
                                                                                jboolean elsewhere)
{
    std::string c = textFromJava(env, cls), m = textFromJava(env, method), s = textFromJava(env, signature);
    std::string im = textFromJava(env, instanceMethod), is = textFromJava(env, instanceSignature);
    return run(env, times, elsewhere, [&] {
        engine::JavaCalls& calls = engine::JavaCalls::instance();
        engine::JavaObject object;
        if (!calls.callStaticObject(c, m, s, object))
            return 0;
        int done = calls.callMethod(object, im, is) ? 2 : 1;
        calls.release(object);
        return done;
    });
}
