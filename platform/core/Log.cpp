#include "platform/core/Log.h"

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

Signal<LogLevel, std::string_view>& Log::MessageReceived() { return Static<Listeners>().received; }

void Log::SetSink(Sink sink) { HostSink() = std::move(sink); }

}  // namespace platform
