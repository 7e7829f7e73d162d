#pragma once
// The two logs the game writes to: the engine's (debug lines, assertion lines) and the
// platform's (priority and tag, as the native entry and the analytics bridge use).
// Both end up as "log" trace events. Each line is printed at most once: an error on standard
// error, an Info line (what a player should read, such as the game playing silently) on
// standard output, and the Debug and Warn lines (the engine's notes) there too only when
// printAllLines is on (the host's --verbose).
#include <string>

#include <fmt/format.h>
#include <fmt/printf.h>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

void logLine(LogLevel level, const std::string& text);

void printAllLines(bool all);

// The engine log, printf-formatted as the game's lines are written ("%d View Scale").
template <class... Args> void log(const char* format, const Args&... args)
{
    logLine(LogLevel::Debug, fmt::sprintf(format, args...));
}

// An error that names its file: one line, and the game goes on without it.
void logError(const std::string& text);

// Names something the game asked for and cannot have (a picture, a font, a particle list):
// a `missing` trace event for `name` each time, so that the script driver sees every ask,
// and the line, which names it and says why, once in the run, however often it is asked for
// again. The line is the key, not the name alone: a font and a picture may share a file name.
// On the game thread.
void reportMissing(const std::string& name, const std::string& line);

// The engine's assertion log: "Assert failed: %s".
void logAssert(const std::string& message);

// The platform log: priority, tag and text.
void platformLog(LogLevel level, const std::string& tag, const std::string& text);

} // namespace engine
