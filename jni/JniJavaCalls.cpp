/*
 * Runs Java methods named by class, method and signature strings. The constructor keeps the
 * application's class loader for later look-ups. A call checks its signature, gets the thread's
 * environment, opens a local frame, finds class and method, and passes them to invoke().
 * Exceptions are cleared after the steps that can throw, before other JNI work goes on. Local
 * references end with the frame, so what must outlive a call is turned into a global reference
 * first.
 */
#include "JniJavaCalls.h"

#include <algorithm>

#include "JavaSignature.h"
#include "JavaText.h"
#include "JavaThread.h"
#include "LocalFrame.h"
#include "engine/core/Log.h"

namespace javabridge {
namespace {

// References one call makes: class, method result, strings, with room to spare.
constexpr jint kFrameSize = 8;

void note(const std::string& text) { engine::platformLog(engine::LogLevel::Warn, "JavaCalls", text); }

// Clears what the last JNI call left pending; true if there was something.
bool cleared(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

} // namespace

// loader_ and loadClass_ are set together as the last step. Any earlier return leaves loader_
// null, and findClass() then falls back on FindClass.
JniJavaCalls::JniJavaCalls(JavaVM* vm, JNIEnv* env, const char* anchorClass) : vm_(vm)
{
    LocalFrame frame(env, kFrameSize);
    jclass anchor = frame ? env->FindClass(anchorClass) : nullptr;
    if (cleared(env) || !anchor) {
        note(std::string("Class not found: ") + anchorClass);
        return;
    }
    // Every step may throw, and under the JVM's checks each must be looked at before the next.
    jclass classClass = env->FindClass("java/lang/Class");
    // cleared() comes first in these tests: it must run even when the result is null, and a result
    // obtained with an exception pending must not be used.
    jmethodID getLoader =
        cleared(env) ? nullptr : env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = cleared(env) || !getLoader ? nullptr : env->CallObjectMethod(anchor, getLoader);
    // A class of the boot loader answers null: JNI's own look-up then sees the same classes.
    if (cleared(env) || !loader)
        return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass =
        cleared(env) ? nullptr : env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (cleared(env) || !loadClass)
        return;
    // The local reference ends with the frame, so the loader needs a global one. A method ID is
    // not a reference and can be kept as it is.
    loader_ = env->NewGlobalRef(loader);
    loadClass_ = loadClass;
}

JniJavaCalls::~JniJavaCalls()
{
    // The destructor may run on a thread that is not attached yet; without a loader there is
    // nothing to free and no need to attach.
    JNIEnv* env = loader_ ? JavaThread::env(vm_) : nullptr;
    if (env)
        env->DeleteGlobalRef(loader_);
}

jclass JniJavaCalls::findClass(JNIEnv* env, const std::string& cls) const
{
    jclass found = nullptr;
    if (loader_) {
        // loadClass() takes names with dots and FindClass names with slashes, so "a/b/C" becomes
        // "a.b.C" on this path.
        std::string binaryName = cls;
        std::replace(binaryName.begin(), binaryName.end(), '/', '.');
        // If the string cannot be made, found stays null and the class is reported as not found.
        if (jstring name = javaString(env, binaryName))
            found = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name));
    } else {
        found = env->FindClass(cls.c_str());
    }
    if (cleared(env) || !found) {
        note("Class not found: " + cls);
        return nullptr;
    }
    return found;
}

jmethodID JniJavaCalls::findStatic(JNIEnv* env, jclass cls, const std::string& method,
                                   const std::string& signature) const
{
    // This look-up can also run the class's static initializer, so an exception from there ends up
    // here too.
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (cleared(env) || !id) {
        note("Static method not found: " + method + " " + signature);
        return nullptr;
    }
    return id;
}

// One call; `target` null for a static method. An object result is stored in `returned`
// when asked for, else it goes with the frame.
bool JniJavaCalls::invoke(JNIEnv* env, jobject target, jclass cls, jmethodID id, JavaSignature::Result result,
                          const jvalue* args, const std::string& method, jobject* returned) const
{
    jobject object = nullptr;
    if (result == JavaSignature::Result::Void)
        target ? env->CallVoidMethodA(target, id, args) : env->CallStaticVoidMethodA(cls, id, args);
    else
        object = target ? env->CallObjectMethodA(target, id, args) : env->CallStaticObjectMethodA(cls, id, args);
    // Checked before object is used: after an exception the return value means nothing, and
    // returned stays untouched.
    if (cleared(env)) {
        note("Java exception in " + method);
        return false;
    }
    // Still a local reference: the caller must make it global before its frame ends.
    if (returned)
        *returned = object;
    return true;
}

bool JniJavaCalls::callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                              const std::vector<std::string>& args)
{
    JavaSignature parsed = JavaSignature::parse(signature);
    // The counts must agree because the JNI call reads as many values as the signature has
    // parameters; with fewer in args it would read past the end of the array.
    if (!parsed.supported() || parsed.strings != args.size()) {
        note("Wrong signature or arguments for " + method);
        return false;
    }
    JNIEnv* env = JavaThread::env(vm_);
    if (!env)
        return false;
    // Each argument adds one string reference, so three arguments ask for room for 11.
    LocalFrame frame(env, kFrameSize + static_cast<jint>(args.size()));
    jclass found = frame ? findClass(env, cls) : nullptr;
    jmethodID id = found ? findStatic(env, found, method, signature) : nullptr;
    // One test covers a failed frame, class or method, as each step above passes its null on.
    if (!id)
        return false;
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (!(values[i].l = javaString(env, args[i]))) {
            note("No room for the arguments of " + method);
            return false;
        }
    }
    return invoke(env, nullptr, found, id, parsed.result, values.data(), method, nullptr);
}

bool JniJavaCalls::callStaticObject(const std::string& cls, const std::string& method, const std::string& signature,
                                    engine::JavaObject& result)
{
    // Emptied first, so that a failed call cannot leave the caller with an earlier reference.
    result = {};
    JavaSignature parsed = JavaSignature::parse(signature);
    // This call takes no arguments to pass on, so a signature with parameters is refused.
    if (parsed.result != JavaSignature::Result::Object || parsed.strings != 0) {
        note("Wrong signature or arguments for " + method);
        return false;
    }
    JNIEnv* env = JavaThread::env(vm_);
    if (!env)
        return false;
    LocalFrame frame(env, kFrameSize);
    jclass found = frame ? findClass(env, cls) : nullptr;
    jmethodID id = found ? findStatic(env, found, method, signature) : nullptr;
    jobject object = nullptr;
    if (!id || !invoke(env, nullptr, found, id, JavaSignature::Result::Object, nullptr, method, &object))
        return false;
    // Made while the frame is still open. A null returned by Java is no failure: ref is null and
    // the call reports true.
    result.ref = object ? env->NewGlobalRef(object) : nullptr;
    return true;
}

bool JniJavaCalls::callMethod(engine::JavaObject target, const std::string& method, const std::string& signature)
{
    JavaSignature parsed = JavaSignature::parse(signature);
    if (!target) {
        note("No object to call " + method + " on");
        return false;
    }
    if (!parsed.supported() || parsed.strings != 0) {
        note("Wrong signature or arguments for " + method);
        return false;
    }
    JNIEnv* env = JavaThread::env(vm_);
    if (!env)
        return false;
    LocalFrame frame(env, kFrameSize);
    auto object = static_cast<jobject>(target.ref);
    // The method is looked up in the object's own runtime class, so the class loader plays no part
    // here.
    jclass cls = frame ? env->GetObjectClass(object) : nullptr;
    jmethodID id = cls ? env->GetMethodID(cls, method.c_str(), signature.c_str()) : nullptr;
    if (cleared(env) || !id) {
        note("Method not found: " + method + " " + signature);
        return false;
    }
    return invoke(env, object, cls, id, parsed.result, nullptr, method, nullptr);
}

void JniJavaCalls::release(engine::JavaObject object)
{
    // An empty object is accepted and does nothing, without attaching the thread.
    JNIEnv* env = object ? JavaThread::env(vm_) : nullptr;
    if (env)
        env->DeleteGlobalRef(static_cast<jobject>(object.ref));
}

} // namespace javabridge
