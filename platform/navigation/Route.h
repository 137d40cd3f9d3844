// A line of corners and the progress along it: what agents and path movers have in common.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Route {
public:
    Route() = default;
    explicit Route(std::vector<Vector3> corners);

    const std::vector<Vector3>& Corners() const { return _corners; }
    bool IsEmpty() const { return _corners.empty(); }
    bool IsAtEnd() const { return _next >= _corners.size(); }
    Vector3 Position() const { return _position; }
    // The way that the last step went; zero before the first.
    Vector3 Heading() const { return _heading; }
    float RemainingDistance() const;

    // Goes that far, round as many corners as it takes and never past the last. Answers how far it went.
    float Advance(float distance);

private:
    std::vector<Vector3> _corners;
    std::size_t _next = 1;
    Vector3 _position{0};
    Vector3 _heading{0};
};

}  // namespace platform
