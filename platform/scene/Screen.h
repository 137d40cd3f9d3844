// The part of the window that the game is drawn in. A window that is not of a phone's portrait shape is letterboxed.
// Screen points are in pixels from the bottom left of that part.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Screen {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 540;
        int height = 960;
    };

    static void SetWindowSize(int width, int height);
    // For pictures of any shape: no letterboxing.
    static void SetExactSize(int width, int height);

    static int Width() { return Viewport().width; }
    static int Height() { return Viewport().height; }
    static Vector2 Size() { return {Width(), Height()}; }
    // Where the screen lies in the window, from the window's bottom left.
    static Area Viewport();
    // The part of the screen that nothing covers: on a desktop, all of it.
    static Area SafeArea() { return {0, 0, Width(), Height()}; }
    // The screen point of a window pixel, which is counted from the top left.
    static Vector2 FromWindow(float x, float y);
};

}  // namespace platform
