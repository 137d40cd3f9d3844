// The engine's log, and the guard that turns an escaping exception into an error line.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "platform/core/Delegate.h"

namespace platform {

enum class LogLevel { Info, Warning, Error };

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
    static void Write(LogLevel level, std::string_view message);
    static void Exception(const std::exception_ptr& error);
    // The caller's frames, one a line, as module and offset.
    static std::string CallStack();

    // Raised for every line of this run.
    static Signal<LogLevel, std::string_view>& MessageReceived();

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
