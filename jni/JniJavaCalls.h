#pragma once
// The engine's Java calls on the real JNI. Classes are looked up through the class loader
// of the application, kept at load time: from a thread that native code started, JNI's
// own class look-up sees only the system's classes. A failed look-up, or an exception
// thrown by the method, is cleared, noted in one platform log line and reported as false.
#include <jni.h>

#include "JavaSignature.h"
#include "engine/core/JavaCalls.h"

namespace javabridge {

class JniJavaCalls : public engine::JavaCalls {
public:
    // From JNI_OnLoad: `anchorClass` is one of the application's classes, whose class
    // loader serves every later look-up.
    JniJavaCalls(JavaVM* vm, JNIEnv* env, const char* anchorClass);
    ~JniJavaCalls() override;

    // A method returning an object may be called here too; its result is dropped.
    bool callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;
    // The result is a global reference, to be given back to release().
    bool callStaticObject(const std::string& cls, const std::string& method, const std::string& signature,
                          engine::JavaObject& result) override;
    bool callMethod(engine::JavaObject target, const std::string& method, const std::string& signature) override;
    void release(engine::JavaObject object) override;

private:
    jclass findClass(JNIEnv* env, const std::string& cls) const;
    jmethodID findStatic(JNIEnv* env, jclass cls, const std::string& method, const std::string& signature) const;
    bool invoke(JNIEnv* env, jobject target, jclass cls, jmethodID id, JavaSignature::Result result, const jvalue* args,
                const std::string& method, jobject* returned) const;

    JavaVM* vm_;
    jobject loader_ = nullptr; // global reference; null: JNI's own look-up
    jmethodID loadClass_ = nullptr;
};

} // namespace javabridge
