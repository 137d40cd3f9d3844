/*
 * Turns repeated close requests into a single loop that waits a frame, then tries each frame until
 * Post succeeds.
 */
#include "game/rooms_ui/panels/RoomView.h"

#include "framework/input/InputEventDispatcher.h"

namespace game {

void RoomView::RequestClose() {
    if (!std::exchange(_closeRequested, true)) PostCloseWhenFree().Detach();
}

Task<> RoomView::PostCloseWhenFree() {
    do {
        co_await NextFrame();
    } while (!Entry().InputEventDispatcher().Notthing() || !Post(_closeEvent));
}

}  // namespace game
