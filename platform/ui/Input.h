// The touches, keys and typed text of this frame. The window or a script feeds it; what is fed shows from the next
// frame on, one change of the finger a frame, so that even the quickest tap is seen to begin and to end.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Escape, F1, Backspace, Enter };

struct Touch {
    Vector2 position;  // screen pixels, origin at the bottom left
    TouchPhase phase;
    bool pinching = false;  // made up by Pinch: it zooms, and presses nothing
};

class Input : public Object {
public:
    Input();
    static Input& Instance();

    const std::vector<Touch>& Touches() const { return _touches; }
    bool KeyDown(Key key) const;
    bool KeyUp(Key key) const;
    // Hides this frame's keys from whoever asks later.
    void SwallowKeys() { _now = {}; }
    const std::string& TypedText() const { return _now.text; }

    void PointerDown(Vector2 position) { _pointerQueue.push_back({position, TouchPhase::Began}); }
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position) { _pointerQueue.push_back({position, TouchPhase::Ended}); }
    void PointerCancel() { _pointerQueue.push_back({{}, TouchPhase::Canceled}); }
    // Scrolls the list under the pointer, or else pinches; positive is away from the player.
    void Wheel(Vector2 position, float notches);
    // Two fingers that spread by so many pixels over the next frames; negative brings them together.
    void Pinch(Vector2 position, float pixels);
    void PressKey(Key key) { _next.pressed.push_back(key); }
    void ReleaseKey(Key key) { _next.released.push_back(key); }
    void Type(std::string_view text) { _next.text += text; }

    // Whether all that was fed has been played out.
    bool IsIdle() const { return _pointerQueue.empty() && _touches.empty() && !_pinch; }

private:
    struct Keyboard {
        std::vector<Key> pressed, released;
        std::string text;
    };
    struct PendingPinch {
        Vector2 position;
        float remaining = 0;
        int frames = 0;
    };

    void BeginFrame();
    void AdvancePointer();
    void AdvancePinch();

    std::vector<Touch> _touches;
    std::deque<Touch> _pointerQueue;
    std::optional<PendingPinch> _pinch;
    Keyboard _now, _next;
};

}  // namespace platform
