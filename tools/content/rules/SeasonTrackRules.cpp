// What a season's track and room take for granted: each season has a room and a guest of its own, and a track whose
// columns line up, whose rewards exist, and which a player can fill long before the season is over.
#include <numeric>

#include "game/goals/seasons/SeasonDataTable.h"
#include "game/service/npc/PuppetDataTable.h"
#include "game/staff/skills/SkillDataTable.h"
#include "game/world/RoomDataTable.h"
#include "game/world/SimWorldConst.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

struct SeasonGuest {
    int seasonId;
    int petId;
    PuppetType kind;
};

// The customers' routing knows each season's guest by its id, and brings a puppet of that kind along.
constexpr SeasonGuest Guests[] = {{1, SimWorldConst::LeoId, PuppetType::Leo},
                                  {2, SimWorldConst::FishId, PuppetType::Fish}};
// Season guests arrive one a spawn interval. A player who is away most of the time must still be able to fill the
// track, so its guests, met without a break, may take up at most a quarter of the season.
constexpr int SeasonPerTrack = 4;

}  // namespace

CONTENT_RULE(SeasonTracks) {
    const auto& seasons = check.Table<SeasonDataTable>(SeasonDataTable::TableName).SeasonInfos;
    const auto& rooms = check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos;
    const auto& skills = check.Table<SkillDataTable>(SkillDataTable::TableName).SkillInfos;
    const auto& puppets = check.Table<PuppetDataTable>(PuppetDataTable::TableName).PuppetInfos;

    for (const SeasonGuest& guest : Guests) {
        const auto row = check.Row(SeasonDataTable::TableName, guest.seasonId);
        if (!row.Key(seasons, guest.seasonId, "season")) continue;
        row.Require(seasons.at(guest.seasonId).PetId == guest.petId, "its guest must be pet {}", guest.petId);
        row.Require(std::ranges::count(puppets, guest.kind, &PuppetInfo::Category) > 0,
                    "there is no puppet for its guest");
    }

    std::set<int> seasonRooms;
    for (const auto& [id, season] : seasons) {
        const auto row = check.Row(SeasonDataTable::TableName, id);
        row.Text(season.Name);
        row.Text(season.StaffDesc);
        if (row.Key(rooms, season.RoomId, "room")) {
            row.Require(rooms.at(season.RoomId).RoomType == RoomType::Season, "room {} is not seasonal", season.RoomId);
        }
        row.Require(seasonRooms.insert(season.RoomId).second, "shares room {} with another season", season.RoomId);

        const std::size_t levels = season.BonusExp.size();
        const std::size_t columns[] = {season.BonusType.size(),      season.BonusNumber.size(),
                                       season.BonusParam.size(),     season.VipBonusType.size(),
                                       season.VipBonusNumber.size(), season.VipBonusParam.size()};
        const bool even = levels > 0 && std::ranges::all_of(columns, [&](std::size_t size) { return size == levels; });
        if (!row.Require(even, "the track's columns need {} entries each", levels)) continue;

        for (std::size_t level = 0; level < levels; ++level) {
            row.Require(season.BonusExp[level] > 0, "level {} takes no experience", level + 1);
            const std::pair<SeasonBonusType, int> rewards[] = {
                {season.BonusType[level], season.BonusParam[level]},
                {season.VipBonusType[level], season.VipBonusParam[level]}};
            for (const int number : {season.BonusNumber[level], season.VipBonusNumber[level]})
                row.Require(number > 0, "level {} pays nothing", level + 1);
            for (const auto& [type, param] : rewards) {
                if (type == SeasonBonusType::Skill) row.Key(skills, param, "skill");
                row.Require(type > SeasonBonusType::None && type <= SeasonBonusType::Skill, "level {} has no reward",
                            level + 1);
            }
        }
        const int experience = std::accumulate(season.BonusExp.begin(), season.BonusExp.end(), 0);
        const float customers = std::ceil(static_cast<float>(experience) / static_cast<float>(season.ServeExp));
        row.Require(season.ServeExp > 0 && season.SpawnInterval > 0 &&
                        customers * season.SpawnInterval * SeasonPerTrack <= static_cast<float>(season.Duration),
                    "the track cannot be filled well within the season");
    }
}

}  // namespace tools
