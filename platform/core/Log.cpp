/*
 * Hands a log line to the host's sink, or to standard error when no sink is set, and then raises
 * it to the listeners. Write and Exception meet in Send and differ in the stack trace they pass.
 * The sink sits in a plain function static, apart from the listeners, which are held through
 * Static.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <cstdlib>

#include "platform/core/Static.h"

namespace platform {
namespace {

struct Listeners {
    Signal<LogLevel, std::string_view, std::string_view> received;
};

Log::Sink& HostSink() {
    static Log::Sink sink;
    return sink;
}

void Send(LogLevel level, std::string_view message, std::string_view stackTrace) {
    // With no sink an Info line is printed nowhere, yet it still reaches the listeners.
    if (HostSink()) {
        HostSink()(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", IsFault(level) ? "error" : "warning", message);
    }
    Log::MessageReceived()(level, message, stackTrace);
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Log";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Assert: return "Assert";
        case LogLevel::Exception: return "Exception";
    }
    return {};
}

void Log::Write(LogLevel level, std::string_view message) {
    // The trace is a temporary that dies once Send returns, so a listener that keeps it must copy
    // it.
    Send(level, message, level == LogLevel::Info ? std::string() : CallStack());
}

void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Send(LogLevel::Exception, exception.what(), {});
    } catch (...) {
        Send(LogLevel::Exception, "Unknown exception", {});
    }
}

std::string Log::CallStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names share one malloc block, so a single free releases them. Null means the allocation
    // failed and leaves the trace empty.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string stack;
    // Frame 0 is CallStack itself, so the trace starts at 1.
    for (int i = 1; names && i < count; ++i) stack += fmt::format("{}{}", i > 1 ? "\n" : "", names[i]);
    return stack;
}

Signal<LogLevel, std::string_view, std::string_view>& Log::MessageReceived() { return Static<Listeners>().received; }

void Log::SetSink(Sink sink) { HostSink() = std::move(sink); }

}  // namespace platform
