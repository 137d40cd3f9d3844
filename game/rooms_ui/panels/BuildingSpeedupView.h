// Every builder is busy: finish the job that ends first, or get another builder. It asks to be closed with that job.
#pragma once

#include "game/rooms_ui/panels/RoomView.h"
#include "game/rooms_ui/parts/LevelPreview.h"
#include "game/rooms_ui/parts/UpgradeTimer.h"

namespace game {

class BuildingSpeedupView : public RoomView {
public:
    // SpeedUp carries the room's id.
    enum class Events { Close, SpeedUp, GotoShop };

    BuildingSpeedupView() : RoomView(Events::Close) {}

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;

private:
    void Update() override { RefreshView(); }
    void RefreshView();

    Ref<Text> _roomName, _gem;
    Ref<LevelPreview> _preview;
    Ref<UpgradeTimer> _timer;
    DESCRIBE(BuildingSpeedupView, (), _roomName, _gem, _preview, _timer)
};

}  // namespace game
