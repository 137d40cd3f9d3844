// Composite formatting, as in the text table: "{0}" is the first argument, "{{" and "}}" are braces, and surplus
// arguments are ignored.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework::StringUtil {

// The plain text of a value, whatever the locale. A float has its shortest form: "5", "12.5".
std::string ToString(float value);
std::string ToString(double value);
inline std::string ToString(std::string_view value) { return std::string(value); }
template <class T>
    requires std::integral<T> || std::is_enum_v<T>
std::string ToString(T value) {
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else
        return std::to_string(value);
}

// A placeholder without an argument stays as it is written.
std::string FormatTexts(std::string_view format, std::span<const std::string> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatTexts(format, std::array<std::string, sizeof...(Args)>{ToString(args)...});
}

}  // namespace framework::StringUtil
