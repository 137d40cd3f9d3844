// A fixture with a canvas whose units are screen pixels, and a pointer to work it with.
#pragma once

#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "tests/support/PlatformTest.h"

namespace platform {

class CanvasTest : public PlatformTest {
protected:
    // The window size is set before the canvas is instantiated, so the canvas starts out at 1080
    // by 1920.
    CanvasTest() {
        Screen::SetWindowSize(1080, 1920);
        canvas = Template::FromXml("<Node><Canvas/><EventSystem/></Node>")->Instantiate();
    }

    // Hangs the markup's root below the canvas and runs one frame before answering, so a test
    // reads rectangles only after the new nodes have been through a frame.
    Ref<SceneObject> Show(std::string_view markup) {
        const Ref<SceneObject> root = Template::FromXml(markup)->Instantiate(canvas);
        RunFrames();
        return root;
    }

    // The name must exist below the canvas, since the node that is found is used unchecked.
    template <class T>
    Ref<T> Find(std::string_view name) const {
        return canvas->FindDescendant(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return Find<RectTransform>(name)->ScreenRect(); }

    static void Press(Vector2 point) {
        Input::Instance().PointerDown(point);
        RunFrames();
    }
    // Runs two frames where a press runs one, so whatever the release sets off has a further frame
    // before the test looks.
    static void Release(Vector2 point) {
        Input::Instance().PointerUp(point);
        RunFrames(2);
    }
    static void Move(Vector2 from, Vector2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            // Counting from 1 leaves out the start, where the pointer already is, and ends exactly
            // on the target: 0 to 100 in 10 frames gives 10, 20 and so on up to 100.
            Input::Instance().PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            RunFrames();
        }
    }
    static void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view name) const { Tap(RectOf(name).Center()); }
    static void Drag(Vector2 from, Vector2 to, int frames = 10) {
        Press(from);
        Move(from, to, frames);
        Release(to);
    }

    Ref<SceneObject> canvas;
};

// GoogleTest finds this by argument-dependent lookup when an assertion on a Rect fails, so it has
// to stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ' ' << rect.min.y << " to " << rect.max.x << ' ' << rect.max.y;
}

}  // namespace platform
