#pragma once
// The facility for calling static and instance methods of the application's Java classes,
// by class name ("org/vantor/cpp/AppActivity"), method name and JNI signature. A failed
// look-up makes the call do nothing and return false; the facility notes it in its own log.
// jni/ puts it on real JNI; the desktop host and the tests use a recording stand-in.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A Java object returned by a call, kept alive until released.
struct JavaObject {
    void* ref = nullptr;
    explicit operator bool() const { return ref != nullptr; }
};

class JavaCalls {
public:
    virtual ~JavaCalls() = default;
    // Static method returning void; `args` are Java strings, one for each "Ljava/lang/String;".
    virtual bool callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                            const std::vector<std::string>& args) = 0;
    // Static method returning an object (the result is null when none came back).
    virtual bool callStaticObject(const std::string& cls, const std::string& method, const std::string& signature,
                                  JavaObject& result) = 0;
    // Instance method returning void, on an object an earlier call returned.
    virtual bool callMethod(JavaObject target, const std::string& method, const std::string& signature) = 0;
    virtual void release(JavaObject object) = 0;

    static JavaCalls& instance();
    static void install(std::unique_ptr<JavaCalls> calls);
};

// Records each call as a "java" trace event and answers from a list of methods that exist;
// by default every method exists. Objects it returns are dummies.
class RecordingJavaCalls : public JavaCalls {
public:
    bool callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;
    bool callStaticObject(const std::string& cls, const std::string& method, const std::string& signature,
                          JavaObject& result) override;
    bool callMethod(JavaObject target, const std::string& method, const std::string& signature) override;
    void release(JavaObject) override {}

    // "Class.method" names that the look-up will not find.
    std::vector<std::string> missing;
    // Args shown in place of the real ones (the tracking id is never shown).
    std::string hiddenMethod = "setTrackerWithTrackingId";

private:
    bool exists(const std::string& cls, const std::string& method) const;
};

} // namespace engine
