/*
 * Lines logged here all pass through logLine, which traces each one before its level decides
 * whether and where it is printed, so unprinted lines still reach the trace.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <unordered_set>

#include "engine/core/Trace.h"

namespace engine {
namespace {
std::atomic<bool> allLines{false};
}

void printAllLines(bool all) { allLines = all; }

void logLine(LogLevel level, const std::string& text)
{
    Trace::instance().add({.kind = "log", .name = text});
    if (level == LogLevel::Error) {
        std::fprintf(stderr, "%s\n", text.c_str());
    } else if (level == LogLevel::Info || allLines) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout); // also when it goes to a file or a pipe
    }
}

void logError(const std::string& text) { logLine(LogLevel::Error, text); }

void reportMissing(const std::string& name, const std::string& line)
{
    // Shared by all callers and not locked, hence the game thread rule.
    static std::unordered_set<std::string> named;
    traceMissing(name);
    // insert gives true only for a line not seen before, so a repeated ask is traced but not
    // printed.
    if (named.insert(line).second)
        logError(line);
}

void logAssert(const std::string& message) { logLine(LogLevel::Warn, "Assert failed: " + message); }

void platformLog(LogLevel level, const std::string& tag, const std::string& text)
{
    logLine(level, tag.empty() ? text : tag + ": " + text);
}

} // namespace engine
