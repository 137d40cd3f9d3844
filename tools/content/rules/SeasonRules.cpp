// That every guide a season queues is there to be told. A missing introduction would leave the seasonal room shut,
// since a tap on it only asks for the guide.
#include "game/goals/guide/GuideModel.h"
#include "game/goals/seasons/SeasonDataTable.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

// The guides that the season module queues, and so its triggers; a story is told over the season's view.
constexpr std::string_view Queued = "SeasonGuide", QueuedStory = "SeasonStory";

}  // namespace

CONTENT_RULE(SeasonsTellTheirGuides) {
    const auto& guides = check.Table<GuideModelTable>(GuideModelTable::TableName).Values;
    for (const auto& [id, season] : check.Table<SeasonDataTable>(SeasonDataTable::TableName).SeasonInfos) {
        const auto row = check.Row(SeasonDataTable::TableName, id);
        const auto requireGuide = [&](int guideId, std::string_view trigger) {
            if (!row.Key(guides, guideId, "guide")) return;
            const GuideModel& guide = guides.at(guideId);
            row.Require(guide.trigger == trigger && guide.triggerParam == std::to_string(guideId),
                        "guide {} must start with {} {}", guideId, trigger, guideId);
        };
        for (const int guideId : {season.StartGuide, season.HappyGuide, season.BadGuide}) requireGuide(guideId, Queued);
        const auto stories = [&](const std::vector<SeasonBonusType>& types, const std::vector<int>& params) {
            for (std::size_t level = 0; level < types.size() && level < params.size(); ++level) {
                if (types[level] == SeasonBonusType::Story) requireGuide(params[level], QueuedStory);
            }
        };
        stories(season.BonusType, season.BonusParam);
        stories(season.VipBonusType, season.VipBonusParam);
    }
}

}  // namespace tools
