/*
 * Turns linear progress into a position on the chosen curve. Eased settles both ends itself, so
 * the formulas and the two helpers only have to cover t between 0 and 1.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Negative until t passes 1.70158 / 2.70158, about 0.63: the curve first backs away from its goal.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A fall followed by three hops, each half as long and so a quarter as high as the one before.
float Bounce(float t) {
    // The fall and the hops are 1, 1, 0.5 and 0.25 wide, 2.75 in all. For t = 0.8, x goes from 2.2
    // to 1.2 to 0.2 with halfHop 0.25, which gives 0.94.
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float halfHop = 0.5f;
    for (; x > 2 * halfHop && halfHop > 0.125f; halfHop /= 2) x -= 2 * halfHop;
    return 1 - halfHop * halfHop + (x - halfHop) * (x - halfHop);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace platform
