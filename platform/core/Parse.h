// Values from the text that content is written in. A type joins in by overloading FromText in its own namespace.
// Everything here ignores the locale and throws an Error for text that does not fit.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace platform {

std::string_view Trim(std::string_view text);
// The non-empty pieces between any of the separators.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " ,\t\r\n");

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void FromText(std::string_view text, bool& value);
void FromText(std::string_view text, std::string& value);
// Components apart by spaces or commas; one number stands for all.
void FromText(std::string_view text, Vector2& value);
void FromText(std::string_view text, Vector3& value);
void FromText(std::string_view text, Vector4& value);
// Euler angles, or one number for a turn about Y.
void FromText(std::string_view text, Quaternion& value);
// #RGB, #RRGGBB or #RRGGBBAA.
void FromText(std::string_view text, Color& value);

template <class Number>
    requires std::is_arithmetic_v<Number>
void FromText(std::string_view text, Number& value) {
    const auto number = TryParseNumber<Number>(Trim(text));
    if (!number) throw Error("\"{}\" is not a {}number", text, std::is_integral_v<Number> ? "whole " : "");
    value = *number;
}

// A name, if the enum is described, or a number.
template <class Enum>
    requires std::is_enum_v<Enum>
void FromText(std::string_view text, Enum& value) {
    std::optional<Enum> found;
    if constexpr (DescribedEnum<Enum>) found = EnumFromName<Enum>(text);
    if (const auto number = TryParseNumber<std::underlying_type_t<Enum>>(text)) found = static_cast<Enum>(*number);
    if (!found) throw Error("\"{}\" is not one of the choices", text);
    value = *found;
}

// Empty text is none.
template <class T>
void FromText(std::string_view text, std::optional<T>& value) {
    if (text.empty()) return value.reset();
    FromText(text, value.emplace());
}

// Items apart by spaces or commas; by semicolons if the text has any, as it must for items of several words.
template <class T>
void FromText(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : text.find(';') == text.npos ? SplitWords(text) : SplitWords(text, ";")) {
        if (!Trim(item).empty()) FromText(Trim(item), values.emplace_back());
    }
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    FromText(text, value);
    return value;
}

}  // namespace platform
