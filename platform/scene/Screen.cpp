/*
 * Works out the part of the window to draw in, keeps it in one shared WindowShape, and converts
 * window pixels to points of that part.
 */
#include "platform/scene/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Static.h"

namespace platform {
namespace {

constexpr float NarrowestAspect = 9.0f / 21;
constexpr float WidestAspect = 3.0f / 4;
constexpr float LetterboxAspect = 9.0f / 16;

struct WindowShape {
    Screen::Area viewport;
    int height = viewport.height;
};

}  // namespace

void Screen::SetWindowSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const float aspect = static_cast<float>(width) / height;
    Area area{0, 0, width, height};
    // Too wide: 1920 by 1080 gets a column of 1080 * 9 / 16, rounded to 608, at x = 656.
    if (aspect > WidestAspect) area.width = std::max<int>(1, std::lround(height * LetterboxAspect));
    // Too narrow: 900 by 2400 keeps a height of 900 * 21 / 9 = 2100, at y = 150.
    if (aspect < NarrowestAspect) area.height = std::lround(width / NarrowestAspect);
    area.x = (width - area.width) / 2;
    area.y = (height - area.height) / 2;
    Static<WindowShape>() = {area, height};
}

void Screen::SetExactSize(int width, int height) { Static<WindowShape>() = {{0, 0, width, height}, height}; }

Screen::Area Screen::Viewport() { return Static<WindowShape>().viewport; }

Vector2 Screen::FromWindow(float x, float y) {
    const auto& window = Static<WindowShape>();
    return {x - window.viewport.x, window.height - y - window.viewport.y};
}

}  // namespace platform
