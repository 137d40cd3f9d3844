// What appointments and team events take for granted.
#include "framework/ui/UITableConfig.h"
#include "game/service/reservation/ReservationDataTable.h"
#include "game/world/RoomDataTable.h"
#include "platform/assets/Sprite.h"
#include "tools/content/ContentCheck.h"

namespace game {
namespace {

// Guests of a team event come evenly spread, the last of them so long before the end.
constexpr int LastGuestLead = 120;

// The rooms without which a guest of the sector cannot be served: its desk, and for boarding and training the centre
// and a cube behind it.
std::vector<SectorType> ServedBy(SectorType sector) {
    switch (sector) {
        case SectorType::BackerBooking: return {sector, SectorType::BackerCenter, SectorType::BackerCube};
        case SectorType::TrainingBooking: return {sector, SectorType::TrainingCenter, SectorType::TrainingCube};
        default: return {sector};
    }
}

// What it takes at the least to serve a guest of the sector: the stars to build each of those rooms, and the time
// that each takes over a guest at its first level.
struct Serving {
    int stars = 0;
    float seconds = 0;
};

Serving LeastToServe(const RoomDataTable& rooms, SectorType sector) {
    Serving serving;
    for (const SectorType needed : ServedBy(sector)) {
        Serving least{std::numeric_limits<int>::max(), std::numeric_limits<float>::max()};
        for (const auto& [id, room] : rooms.RoomInfos) {
            if (room.SectorType != needed) continue;
            least.stars = std::min(least.stars, room.UnlockStar);
            if (!room.ServeTime.empty()) least.seconds = std::min(least.seconds, room.ServeTime.front());
        }
        serving.stars = std::max(serving.stars, least.stars);
        // A centre only holds its cubes and takes no time of its own.
        if (least.seconds < std::numeric_limits<float>::max()) serving.seconds += least.seconds;
    }
    return serving;
}

}  // namespace

CONTENT_RULE(Appointments) {
    const char* table = SingleReservationDataTable::TableName;
    const auto& info = check.Table<SingleReservationDataTable>(table).SingleReservationInfo;
    const auto row = check.Row(table, 1);
    row.Require(info.MaxReservationNumber == 3, "the view has dots for three slots and a story");
    row.Require(info.AutoRefreshTime > 0 && 0 < info.WaitTimeMin && info.WaitTimeMin < info.WaitTimeMax,
                "its times are off");
    for (int remark = 50001; remark <= 50180; ++remark) row.Text(remark);
    for (int sector = 1; sector <= static_cast<int>(SectorType::TrainingBooking); ++sector) {
        row.Text(sector);
        for (const char* icon : {"Appointment/icon_task_type", "EventEntry/event", "Common/Public/icon_room_title"}) {
            row.Address<Sprite>(fmt::format("Assets/GameRes/UI/Atlas/{}_0{}.png", icon, sector));
        }
    }
}

CONTENT_RULE(TeamEvents) {
    const char* table = TeamReservationDataTable::TableName;
    const auto& rooms = check.Table<RoomDataTable>(RoomDataTable::TableName);
    std::set<int> ids;
    for (const auto& event : check.Table<TeamReservationDataTable>(table).TeamReservationInfos) {
        const auto row = check.Row(table, event.ID);
        const std::size_t tiers = event.Targets.size();
        row.Require(event.ID >= 0 && ids.insert(event.ID).second, "needs an id of its own");
        row.Require(event.Sector >= SectorType::Market && event.Sector <= SectorType::TrainingBooking,
                    "is not for an office");
        row.Require(event.MinStar <= event.MaxStar, "is never offered");
        row.Require(event.LimitTime > LastGuestLead, "must last more than {} seconds", LastGuestLead);
        const Serving serving = LeastToServe(rooms, event.Sector);
        row.Require(event.MinStar >= serving.stars, "is offered before its guests can be served");
        row.Require(serving.seconds < LastGuestLead, "its last guest cannot be served in time");
        row.Require(tiers >= 1 && tiers <= 3 && event.FinalTarget() > 0, "needs one to three tiers");
        row.Require(std::ranges::adjacent_find(event.Targets, std::greater_equal()) == event.Targets.end(),
                    "Targets must ascend");
        row.Require(event.AwardType.size() == tiers && event.AwardNumber.size() == tiers,
                    "needs an award for each target");
        row.Require(std::ranges::all_of(event.AwardType, IsDefined), "awards an unknown item");
        row.Text(event.Name);
        row.Text(event.Description);
        row.Address<Sprite>(event.Background);
    }

    // A notice that took the taps would stall the game whenever a dialog closed it from outside.
    for (const UITableInfo& view : FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos) {
        if (view.UIName == "TeamReservationNotice") check.At(view.Template).Require(!view.Modal, "must not be modal");
    }
}

}  // namespace game
