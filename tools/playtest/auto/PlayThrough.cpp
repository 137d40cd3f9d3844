/*
 * Lives through the game day by day and measures how much of it is finished. VisitFor alternates
 * absences with visits by the AutoPlayer; after each visit Progress::Of counts everything afresh
 * from the tables, the saved records and the live modules, and a line goes to the log. The run
 * ends as soon as all tallies are full, or when the days run out. The tallies keep nothing between
 * visits, so the count always describes the game as it stands.
 */
#include "tools/playtest/auto/PlayThrough.h"

#include <fmt/ostream.h>

#include "framework/tables/DataTableManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/guide/GuideModel.h"
#include "game/goals/missions/GameMission.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/goals/story/Storyline.h"
#include "game/shell/player/Player.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace playtest {
namespace {

using namespace game;

constexpr double Minute = 60, Hour = 3600;
// The hours between a day's visits, the last being the night.
constexpr std::array Absences{3.0, 3.0, 3.0, 4.0, 10.0};
constexpr double LongestVisit = 20 * Minute;
// A visit ends after so long with nothing to do, unless there is a reason to stay.
constexpr double Boredom = 15;

// The guides that only a season asks for.
constexpr std::string_view SeasonTriggers[] = {"SeasonGuide", "SeasonStory"};

// Some things only move while the game is open.
bool IsWorthStaying() {
    const Ref<SeasonManager> seasons = Module<SeasonManager>();
    // An open season is worth staying for until its top level is reached.
    if (seasons->IsSeasonOpen() && !seasons->Data().CurSeason()->IsMaxLevel()) return true;
    const IMissionUnit* mission = Module<GameMission>()->MissionUnit();
    return mission && mission->Info().MissionType == MissionType::CompleteService;
}

}  // namespace

Progress Progress::Of(Playtest& game) {
    Progress progress;
    const int missions = static_cast<int>(Table<MissionDataTable>(MissionDataTable::TableName).MissionInfos.size());
    // NewMissionID counts as the mission still to do: at 8, seven are done. The floor of 0 keeps
    // an id of 0 from giving -1.
    progress.missions = {std::max(game.Record<MissionModel>().NewMissionID - 1, 0), missions};

    const StoryData& stories = Module<Storyline>()->Data();
    progress.stories = {static_cast<int>(stories.GetGifts().size()), static_cast<int>(stories.StoryLinesList().size())};

    const Ref<GameGuide> guides = Module<GameGuide>();
    for (const auto& [id, guide] : Table<GuideModelTable>(GuideModelTable::TableName).Values) {
        // Each guide adds one to the total, and one to the part done if it is complete.
        if (!std::ranges::count(SeasonTriggers, guide.trigger)) progress.tutorial.Add(guides->CompleteGuide(id), 1);
    }
    for (const auto& [id, season] : Table<SeasonDataTable>(SeasonDataTable::TableName).SeasonInfos) {
        const auto record = game.Record<SeasonModel>().GetInfo(id);
        // Without a record the season counts as unfinished. With one, as many bonuses must have
        // status 1 as the season has entries in BonusExp.
        const bool isClaimed = record && std::ranges::count(record->BonusStatus, 1) == std::ssize(season.BonusExp);
        progress.seasons.Add(isClaimed && guides->CompleteGuide(season.HappyGuide), 1);
    }
    for (const Ref<RoomData>& room : Module<SimWorld>()->Data().GetRoomDatas()) {
        // Season rooms stay out of both rooms and stars, so neither tally depends on them.
        if (room->roomType == RoomType::Season) continue;
        progress.rooms.Add(room->GetLevel(), room->Info().MaxLevel);
        // Rooms without add-ons have no stars to earn. For the others the maximum is levels times
        // milestones: 10 levels with 3 milestones would make 30.
        if (!room->Info().AddonGroup.empty())
            progress.stars.Add(room->GetStar(), room->Info().MaxLevel * static_cast<int>(RoomData::Milestones.size()));
    }
    const TechnologyTreeRuntimeData& tree = Module<TechnologyTree>()->Data();
    for (const auto& [id, tech] : tree.Infos()) progress.research.Add(tree.Level(id), tech.MaxLevel);
    return progress;
}

bool Progress::IsComplete() const {
    // Full means done equals all, so a tally of 0/0 is full and does not hold up the end.
    return std::ranges::all_of(std::array{tutorial, stars, rooms, research, missions, stories, seasons},
                               &Tally::IsFull);
}

std::string Progress::Describe() const {
    const auto text = [](Tally tally) { return fmt::format("{}/{}", tally.done, tally.all); };
    return fmt::format("tutorial {} stars {} rooms {} research {} missions {} stories {} seasons {}", text(tutorial),
                       text(stars), text(rooms), text(research), text(missions), text(stories), text(seasons));
}

bool PlayThrough::VisitFor(int days) {
    for (int day = 1; day <= days; ++day) {
        // The absences add up to 23 hours. The night is recognised by its value, so no daytime
        // absence may be as long as the last entry.
        for (const double hours : Absences) {
            // By day the game is only put aside; for the night it is closed.
            hours == Absences.back() ? _game.Restart(hours * Hour) : _game.Away(hours * Hour);
            // The visit may end after more than 15 s without a worthwhile deed, but while there is
            // a reason to stay it can run to the full 20 minutes.
            _player.Play(LongestVisit, [this] { return _player.Waited() > Boredom && !IsWorthStaying(); });

            const Progress progress = Progress::Of(_game);
            fmt::print(_log, "day {} after {:.0f} min of play: {}, cash {}/{}, gems {}, at {}", day,
                       _player.Notes().played / Minute, progress.Describe(), Module<Player>()->Cash(),
                       Module<Player>()->CashCapacity(), Module<Player>()->GetItem(ItemType::Gem),
                       TimeUtil::GetTimeStamp());
            // The flush puts each visit's line in the log at once, so it can be followed during a
            // long run.
            _log << std::endl;
            if (progress.IsComplete()) return true;
        }
    }
    return false;
}

}  // namespace playtest
