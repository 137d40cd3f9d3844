/*
 * Gathers the processor count, memory size, system name and machine type once, on first use, and
 * turns the current call stack into text.
 */
#include "platform/core/SystemInfo.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace platform {

// The machine outlives a run, so this is no Static.
SystemInfo& SystemInfo::Current() {
    static SystemInfo info;
    return info;
}

// Pages times bytes per page, shifted down to megabytes: 4194304 pages of 4096 bytes give 16384.
SystemInfo::SystemInfo()
    : processorCount(sysconf(_SC_NPROCESSORS_ONLN)),
      systemMemoryMegabytes(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20) {
    if (utsname system{}; uname(&system) == 0) {
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        processorType = system.machine;
    }
}

std::string SystemInfo::StackTrace() {
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The pointers and their strings share one malloc block, so one free releases all.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    return lines ? fmt::to_string(fmt::join(lines.get(), lines.get() + count, "\n")) : "";
}

}  // namespace platform
