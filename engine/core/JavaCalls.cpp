/*
 * Holds the one JavaCalls object in use, a recording one until install replaces it, and implements
 * that recorder. A recorded call runs no Java: it checks the missing list or the target, adds a
 * trace event and reports success.
 */
#include "engine/core/JavaCalls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
std::unique_ptr<JavaCalls>& slot()
{
    static std::unique_ptr<JavaCalls> calls = std::make_unique<RecordingJavaCalls>();
    return calls;
}
// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string shortClass(const std::string& cls) { return cls.substr(cls.find_last_of('/') + 1); }
} // namespace

JavaCalls& JavaCalls::instance() { return *slot(); }

void JavaCalls::install(std::unique_ptr<JavaCalls> calls)
{
    // Null is ignored, so instance always has an object to return. A replacement destroys the old
    // object, and references to it dangle.
    if (calls)
        slot() = std::move(calls);
}

bool RecordingJavaCalls::exists(const std::string& cls, const std::string& method) const
{
    std::string name = shortClass(cls) + "." + method;
    bool found = std::find(missing.begin(), missing.end(), name) == missing.end();
    if (!found)
        platformLog(LogLevel::Warn, "JavaCalls", "method not found: " + name);
    return found;
}

bool RecordingJavaCalls::callStatic(const std::string& cls, const std::string& method, const std::string&,
                                    const std::vector<std::string>& args)
{
    if (!exists(cls, method))
        return false;
    TraceEvent event{.kind = "java", .name = method};
    // One "hidden" for each argument: the trace still shows how many there were.
    event.args = method == hiddenMethod ? std::vector<std::string>(args.size(), "hidden") : args;
    Trace::instance().add(std::move(event));
    return true;
}

bool RecordingJavaCalls::callStaticObject(const std::string& cls, const std::string& method, const std::string&,
                                          JavaObject& result)
{
    result = {};
    if (!exists(cls, method))
        return false;
    Trace::instance().add({.kind = "java", .name = method});
    static int dummy;
    result.ref = &dummy;
    return true;
}

bool RecordingJavaCalls::callMethod(JavaObject target, const std::string& method, const std::string&)
{
    if (!target)
        return false;
    Trace::instance().add({.kind = "java", .name = method});
    return true;
}

} // namespace engine
