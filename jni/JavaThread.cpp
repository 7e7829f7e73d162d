#include "JavaThread.h"

namespace javabridge {
namespace {

// Detaches at thread exit the thread that env() attached, and only that one.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

} // namespace

JNIEnv* JavaThread::env(JavaVM* vm)
{
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK)
        return env;
    if (state != JNI_EDETACHED)
        return nullptr;
        // The desktop header takes void**, Android's JNIEnv**.
#if defined(__ANDROID__)
    jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK)
        return nullptr;
    attachment.vm = vm;
    return env;
}

} // namespace javabridge
