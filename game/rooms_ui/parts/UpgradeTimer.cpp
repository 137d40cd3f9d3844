/*
 * Turns a room's saved upgrade end time into a bar, a clock text and a gem price. Show keeps the
 * room and draws at once; Refresh then reads everything anew, so no count is kept here that could
 * drift.
 */
#include "game/rooms_ui/parts/UpgradeTimer.h"

#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

constexpr int TimeLeftParts = 3;

// To the millisecond, so that the bar of a short upgrade moves smoothly.
float Progress(const RoomData& room) {
    const auto duration = static_cast<float>(UpgradeDuration(room));
    // Subtracted as doubles, because a float cannot hold a present-day timestamp to the second.
    const double now = static_cast<double>(TimeUtil::GetMillisecondTimeStamp()) / 1000;
    const auto left = static_cast<float>(static_cast<double>(room.ModelInfo().UpgradeEndTime) - now);
    // With a duration of 60 and 15 seconds left the bar stands at 0.75. A duration of zero counts
    // as finished and never reaches the division.
    return duration > 0 ? Clamp01(1 - left / duration) : 1;
}

}  // namespace

int UpgradeDuration(const RoomData& room) { return ToInt(room.GetRoomProperty(RoomPropertyType::UpgradeTime)); }

std::string FinishPriceText(const RoomData& room) {
    return std::to_string(SimWorldConst::TimeToGem(room.GetLeftUpgradeTime()));
}

void UpgradeTimer::Show(const RoomData& room) {
    _room = &room;
    Refresh();
}

void UpgradeTimer::Refresh() {
    if (!_room) return;
    const bool runs = _room->IsUpgrading();
    _buildTimeObj->SetActive(!runs);
    _timeLeftObj->SetActive(runs);
    _progressBar->fillAmount = runs ? Progress(*_room) : 0;
    _timerTxt->SetText(runs ? TimeUtil::CountDownTimeFormat(std::max(_room->GetLeftUpgradeTime(), 0), TimeLeftParts)
                            : TimeUtil::CountDownTimeFormat(UpgradeDuration(*_room), _durationParts));
}

}  // namespace game
