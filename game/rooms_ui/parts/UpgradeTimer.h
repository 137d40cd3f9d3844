// How long a room's next level takes, or what is left of it and what finishing now costs.
//
// It reads the saved end time every frame, so the price shown is the price charged and there is no countdown to close.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"

namespace game {

class UpgradeTimer : public PanelPart {
public:
    void Show(const RoomData& room);

private:
    void Update() override { Refresh(); }
    void Refresh();

    Ref<Image> _progressBar;
    Ref<Text> _timerTxt;
    Ref<SceneObject> _buildTimeObj, _timeLeftObj;
    // Of the duration before the upgrade starts; the time left always has three.
    int _durationParts = 3;
    DESCRIBE(UpgradeTimer, (), _progressBar, _timerTxt, _buildTimeObj, _timeLeftObj, _durationParts)

    Ref<const RoomData> _room;
};

// Whole seconds.
int UpgradeDuration(const RoomData& room);
// The gems that finish the running upgrade now.
std::string FinishPriceText(const RoomData& room);

}  // namespace game
