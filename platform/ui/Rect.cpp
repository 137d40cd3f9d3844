/*
 * Reads insets and alignments from template text, and carries rectangles and points through a
 * matrix within the plane.
 */
#include "platform/ui/Rect.h"

#include <map>

#include "platform/core/Parse.h"

namespace platform {

void FromText(std::string_view text, Insets& insets) {
    if (SplitWords(text).size() == 4) {
        const auto sides = Parse<Vector4>(text);
        // The text runs left, top, right, bottom, but the fields pair up as (left, bottom) and
        // (right, top): "1 2 3 4" gives low (1, 4) and high (3, 2).
        insets = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        insets.low = insets.high = Parse<Vector2>(text);
    }
}

void FromText(std::string_view text, Alignment& alignment) {
    static const std::map<std::string_view, Vector2> Named = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (const auto named = Named.find(text); named != Named.end()) {
        alignment.point = named->second;
    } else if (SplitWords(text).size() == 2) {
        alignment.point = Parse<Vector2>(text);
    } else {
        throw Error("\"{}\" is not center, a side such as top, a corner such as top-left, or two numbers", text);
    }
}

Rect Transformed(const Matrix4& matrix, const Rect& rect) {
    const Vector2 center(matrix * Vector4(rect.Center(), 0, 1));
    // Absolute columns give the extent of the turned box whatever the signs: a 4 by 2 rectangle
    // turned a quarter becomes 2 by 4.
    const Vector2 size = glm::abs(Vector2(matrix[0])) * rect.Size().x + glm::abs(Vector2(matrix[1])) * rect.Size().y;
    return {center - size / 2.0f, center + size / 2.0f};
}

Vector2 Untransformed(const Matrix4& matrix, Vector2 point) {
    // The translation comes off first, because the 2 by 2 part holds only turn and scale.
    return glm::inverse(glm::mat2(matrix)) * (point - Vector2(matrix[3]));
}

}  // namespace platform
