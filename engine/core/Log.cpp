#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Trace.h"

namespace engine {

void logLine(LogLevel level, const std::string& text)
{
    Trace::instance().add({.kind = "log", .name = text});
    if (level == LogLevel::Error)
        std::fprintf(stderr, "%s\n", text.c_str());
}

void logError(const std::string& text) { logLine(LogLevel::Error, text); }

void logAssert(const std::string& message) { logLine(LogLevel::Warn, "Assert failed: " + message); }

void platformLog(LogLevel level, const std::string& tag, const std::string& text)
{
    logLine(level, tag.empty() ? text : tag + ": " + text);
}

} // namespace engine
