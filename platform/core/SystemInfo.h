// What the machine is, for diagnostics.
#pragma once

#include <string>

namespace platform {

struct SystemInfo {
    static SystemInfo& Current();
    // The calls that lead here, one a line.
    static std::string StackTrace();

    SystemInfo();

    std::string operatingSystem;
    std::string processorType;
    long processorCount = 0;
    long systemMemoryMegabytes = 0;

    // Filled in by the renderer, if there is one.
    std::string graphicsDevice = "none";
    std::string graphicsVendor = "none";
    std::string graphicsVersion = "none";
    // OpenGL ES does not tell.
    long graphicsMemoryMegabytes = 0;
};

}  // namespace platform
