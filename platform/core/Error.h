// The program's exception: a formatted message, caught and logged by the main loop.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace platform
