// What appointments and team events take for granted.
#include "game/service/reservation/ReservationDataTable.h"
#include "platform/assets/Sprite.h"
#include "tools/content/ContentCheck.h"

namespace game {

// Checks the reservation tables against what the game takes for granted and reports each broken
// assumption on the row it belongs to. One rule looks at the single record that sets up
// appointments, along with the texts and icons that are addressed by number. The other walks the
// team events and remembers the ids met so far, so that a repeated one is caught at its second
// use.
CONTENT_RULE(Appointments) {
    const char* table = SingleReservationDataTable::TableName;
    const auto& info = check.Table<SingleReservationDataTable>(table).SingleReservationInfo;
    const auto row = check.Row(table, 1);
    row.Require(info.MaxReservationNumber == 3, "the view has dots for three slots and a story");
    row.Require(info.AutoRefreshTime > 0 && 0 < info.WaitTimeMin && info.WaitTimeMin < info.WaitTimeMax, "its times are off");
    for (int remark = 50001; remark <= 50180; ++remark) row.Text(remark);
    for (int sector = 1; sector <= static_cast<int>(SectorType::TrainingBooking); ++sector) {
        row.Text(sector);
        for (const char* icon : {"Appointment/icon_task_type", "EventEntry/event", "Common/Public/icon_room_title"}) {
            // The sector's number is part of the file name: sector 2 asks for
            // Appointment/icon_task_type_02.png, and so on for the other two.
            row.Address<Sprite>(fmt::format("Assets/GameRes/UI/Atlas/{}_0{}.png", icon, sector));
        }
    }
}

CONTENT_RULE(TeamEvents) {
    const char* table = TeamReservationDataTable::TableName;
    std::set<int> ids;
    for (const auto& event : check.Table<TeamReservationDataTable>(table).TeamReservationInfos) {
        const auto row = check.Row(table, event.ID);
        const std::size_t tiers = event.Targets.size();
        // A negative id stops at the first test and is not added to ids.
        row.Require(event.ID >= 0 && ids.insert(event.ID).second, "needs an id of its own");
        row.Require(event.Sector >= SectorType::Market && event.Sector <= SectorType::TrainingBooking, "is not for an office");
        row.Require(event.MinStar <= event.MaxStar, "is never offered");
        row.Require(event.LimitTime > 120, "must last more than 120 seconds");
        row.Require(tiers >= 1 && tiers <= 3 && event.FinalTarget() > 0, "needs one to three tiers");
        // Looks for neighbours of which the left is not below the right: 10, 20, 20 fails, 10, 20,
        // 30 passes.
        row.Require(std::ranges::adjacent_find(event.Targets, std::greater_equal()) == event.Targets.end(), "Targets must ascend");
        row.Require(event.AwardType.size() == tiers && event.AwardNumber.size() == tiers, "needs an award for each target");
        row.Require(std::ranges::all_of(event.AwardType, IsDefined), "awards an unknown item");
        row.Text(event.Name);
        row.Text(event.Description);
        row.Address<Sprite>(event.Background);
    }
}

}  // namespace game
