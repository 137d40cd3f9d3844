// The base of the views that are opened for one room, with a RoomViewData.
#pragma once

#include "framework/ui/UIController.h"
#include "game/world/RoomData.h"
#include "game/world/RoomEventArgs.h"

namespace game {

class RoomView : public UIController {
public:
    RoomData& ShownRoom() const { return *Data<RoomViewData>().roomData; }
    void OnCloseView() override { Post(_closeEvent); }

protected:
    explicit RoomView(EventID closeEvent) : _closeEvent(closeEvent) {}

    // Posts the close event as soon as no other event stands in its way.
    void RequestClose();

private:
    Task<> PostCloseWhenFree();

    EventID _closeEvent;
    bool _closeRequested = false;
};

}  // namespace game
