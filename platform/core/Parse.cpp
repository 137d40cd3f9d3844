/*
 * Splits text into words and reads booleans, strings, vectors, rotations and colours from it. Trim
 * and SplitWords return views into the caller's text, which must outlive them. The vector
 * overloads share ReadVector, which passes its words to the numeric FromText, and a rotation of
 * several numbers is read as a Vector3 first.
 */
#include "platform/core/Parse.h"

namespace platform {
namespace {

template <class Vector>
void ReadVector(std::string_view text, Vector& value) {
    const auto words = SplitWords(text);
    if (words.size() != 1 && std::ssize(words) != Vector::length()) {
        throw Error("\"{}\" is not one number or {}", text, Vector::length());
    }
    // "2" fills a Vector3 with 2, 2, 2. If a later word is not a number, the components before it
    // are already written.
    for (int i = 0; i < Vector::length(); ++i) FromText(words[words.size() == 1 ? 0 : i], value[i]);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last word `end` is npos; substr cuts the length to what is left, and the next
        // search ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

void FromText(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    // The match is exact: "True" or " true" throws.
    if (!value && text != "false" && text != "0") throw Error("\"{}\" is not true or false", text);
}

void FromText(std::string_view text, std::string& value) { value = text; }
void FromText(std::string_view text, Vector2& value) { ReadVector(text, value); }
void FromText(std::string_view text, Vector3& value) { ReadVector(text, value); }
void FromText(std::string_view text, Vector4& value) { ReadVector(text, value); }

void FromText(std::string_view text, Quaternion& value) {
    // Tried first because a Vector3 would spread one number over all axes: "90" must give 0, 90,
    // 0.
    const auto yaw = TryParseNumber<float>(Trim(text));
    value = Euler(yaw ? Vector3(0, *yaw, 0) : Parse<Vector3>(text));
}

void FromText(std::string_view text, Color& value) {
    // Without the '#' there are no digits, so the size check rejects the text.
    const std::string_view digits = text.starts_with('#') ? text.substr(1) : "";
    const bool fits = digits.size() == 3 || digits.size() == 6 || digits.size() == 8;
    if (!fits || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw Error("\"{}\" is not a colour", text);
    }
    // A short digit is divided by 15, so "#f80" equals "#ff8800": 8/15 is 136/255.
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        int level = 0;
        // The digits were checked above, so this cannot fail.
        std::from_chars(digits.data() + index * width, digits.data() + (index + 1) * width, level, 16);
        return static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    };
    value = {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

}  // namespace platform
