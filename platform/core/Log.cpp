#include "platform/core/Log.h"

#include <execinfo.h>

#include <cstdlib>

#include "platform/core/Static.h"

namespace platform {
namespace {

struct Listeners {
    Signal<LogLevel, std::string_view> received;
};

Log::Sink& HostSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (HostSink()) {
        HostSink()(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
    MessageReceived()(level, message);
}

void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Write(LogLevel::Error, exception.what());
    } catch (...) {
        Write(LogLevel::Error, "Unknown exception");
    }
}

std::string Log::CallStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string stack;
    for (int i = 1; names && i < count; ++i) stack += fmt::format("{}{}", i > 1 ? "\n" : "", names[i]);
    return stack;
}

Signal<LogLevel, std::string_view>& Log::MessageReceived() { return Static<Listeners>().received; }

void Log::SetSink(Sink sink) { HostSink() = std::move(sink); }

}  // namespace platform
