// The engine's log, and the guard that turns an escaping exception into an error line.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "platform/core/Delegate.h"

namespace platform {

// Info is the plain level, written "Log". An Assert is a check that failed; an Exception escaped its code.
enum class LogLevel { Info, Warning, Error, Assert, Exception };

// The level's name in the log file.
std::string_view NameOf(LogLevel level);
// Error, Assert and Exception lines each report a fault.
constexpr bool IsFault(LogLevel level) { return level != LogLevel::Info && level != LogLevel::Warning; }

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    // Warnings and faults carry the calls that led to them.
    static void Write(LogLevel level, std::string_view message);
    // An exception's line has no stack trace: what threw it is no longer on the stack.
    static void Exception(const std::exception_ptr& error);
    // The caller's frames, one a line, as module and offset.
    static std::string CallStack();

    // Raised for every line of this run, with its stack trace, which may be empty.
    static Signal<LogLevel, std::string_view, std::string_view>& MessageReceived();

    // Where lines go besides: the host's choice, which outlives restarts. With none, warnings and errors go to the
    // standard error stream.
    using Sink = Delegate<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
};

// Runs `work` and logs what it throws. Answers whether it ran to its end.
template <class Work>
bool Guard(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

}  // namespace platform
