/*
 * Keeps a position on the line and the index of the corner ahead, which Advance moves on together.
 */
#include "platform/navigation/Route.h"

namespace platform {

// Throws when there are no corners. The position reads the member, which is declared, and so
// filled, first.
Route::Route(std::vector<Vector3> corners) : _corners(std::move(corners)), _position(_corners.at(0)) {}

float Route::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = _next; i < _corners.size(); ++i) {
        distance += glm::distance(i == _next ? _position : _corners[i - 1], _corners[i]);
    }
    return distance;
}

float Route::Advance(float distance) {
    // A leg shorter than this is rounding noise, and its direction means nothing.
    constexpr float ShortestLeg = 0.001f;
    float left = distance;
    while (left > 0 && !IsAtEnd()) {
        const Vector3 leg = _corners[_next] - _position;
        const float length = glm::length(leg);
        if (length > ShortestLeg) _heading = leg / length;
        // With 2 left on a leg of 3 it goes two thirds of the way; otherwise it lands exactly on
        // the corner.
        _position = length <= left ? _corners[_next++] : _position + leg * (left / length);
        left -= std::min(left, length);
    }
    return distance - left;
}

}  // namespace platform
