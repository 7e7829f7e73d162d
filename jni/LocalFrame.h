#pragma once
// Every local reference made while it lives is dropped when it ends. A thread that native
// code attached keeps its local references until it detaches, and the loading thread's
// table is small, so each call into Java makes its references inside one of these.
#include <jni.h>

namespace javabridge {

class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0)
    {
        if (!pushed_)
            env->ExceptionClear();
    }
    ~LocalFrame()
    {
        if (pushed_)
            env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    // False when Java had no room for the frame; nothing may be made then.
    explicit operator bool() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

} // namespace javabridge
