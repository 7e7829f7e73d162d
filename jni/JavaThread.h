#pragma once
// The JNI environment of the calling thread. A thread that Java did not start is attached
// on its first call and detached when it ends, as a thread must not end while attached.
#include <jni.h>

namespace javabridge {

class JavaThread {
public:
    // Null if the thread cannot be attached.
    static JNIEnv* env(JavaVM* vm);
};

} // namespace javabridge
