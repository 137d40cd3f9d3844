/*
 * Writes floating-point values as text and fills numbered placeholders in a single pass over the
 * format, so braces inside an argument are copied as they are.
 */
#include "framework/util/StringUtil.h"

#include <charconv>

#include <fmt/format.h>

namespace framework::StringUtil {

std::string ToString(float value) { return fmt::to_string(value); }
std::string ToString(double value) { return fmt::to_string(value); }

std::string FormatTexts(std::string_view format, std::span<const std::string> args) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if ((*at == '{' || *at == '}') && at + 1 != end && at[1] == *at) {
            ++at;
        } else if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // A number that does not parse, as in "{x}", a missing close or an index past the
            // arguments falls through, and only the brace is copied.
            if (error == std::errc{} && close != end && *close == '}' && index < args.size()) {
                text += args[index];
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

}  // namespace framework::StringUtil
