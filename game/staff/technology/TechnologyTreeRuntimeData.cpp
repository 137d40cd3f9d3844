/*
 * Answers questions about levels, locks, prices and running research from the table, the shared
 * records and the clock, computing them afresh at each call. Most answers rest on Level, which
 * fits a saved level to the table before it is used as an index. Research builds a snapshot of one
 * slot, and Monitor picks the slot for it. GrantFreeLevels is the one method that writes, and it
 * leaves saving to the caller.
 */
#include "game/staff/technology/TechnologyTreeRuntimeData.h"

#include "game/shell/module/GameUtil.h"

namespace game {
namespace {

constexpr int VideoCutDivisor = 5;
constexpr int MinVideoCut = 600;

}  // namespace

int TechnologyMonitor::SecondsLeft() const { return ToInt(std::ceil(remainingTime)); }

float TechnologyMonitor::Progress() const {
    // A countTime of 0 reads as complete and avoids the division. With 600 seconds in total and
    // 150 left, the result is 0.75.
    return countTime > 0 ? Clamp01(static_cast<float>((countTime - remainingTime) / countTime)) : 1;
}

int TechnologyMonitor::Gems() const { return GameUtil::Time2GemNumber(SecondsLeft()); }

// Taken from the full duration, not from what is left: 7200 seconds give 1440, while 1800 would
// give 360 and are raised to 600.
int TechnologyMonitor::VideoCut() const { return std::max(countTime / VideoCutDivisor, MinVideoCut); }

TechnologyTreeRuntimeData::TechnologyTreeRuntimeData(const TechnologyDataTable& table,
                                                     std::shared_ptr<TechnologyModel> levels,
                                                     std::shared_ptr<const TechnologyIncubatorModel> slots)
    : _table(table), _levels(std::move(levels)), _slots(std::move(slots)) {}

int TechnologyTreeRuntimeData::Level(int techId) const {
    const TechnologyInfo* tech = Find(techId);
    // A save may hold a higher level than the table now has; unclamped, it would run past the ends
    // of the lists indexed by level.
    return tech ? std::clamp(_levels->GetLevel(techId), 0, tech->MaxLevel) : 0;
}

int TechnologyTreeRuntimeData::Value(int techId) const {
    const TechnologyInfo* tech = Find(techId);
    return tech ? tech->AddonValue.at(Level(techId)) : 0;
}

TechnologyTreeRuntimeData::Lock TechnologyTreeRuntimeData::LockOf(const TechnologyInfo& tech, int stars) const {
    // A level once gained outweighs later changes to stars or prerequisites. Below that, a missing
    // prerequisite is reported ahead of missing stars.
    if (Level(tech.ID) > 0) return Lock::None;
    if (!IsMet(tech.Condition)) return Lock::Prerequisite;
    return stars < tech.Star ? Lock::Stars : Lock::None;
}

bool TechnologyTreeRuntimeData::IsShown(const TechnologyInfo& tech) const {
    // A leaf appears once its parent has a level, whatever its own condition says, so it can be
    // visible and still locked.
    return IsMet(tech.IsMainNode() ? tech.Condition : tech.Parent);
}

std::optional<int> TechnologyTreeRuntimeData::Price(const TechnologyInfo& tech) const {
    if (IsMaxLevel(tech)) return std::nullopt;
    const int cost = tech.Cost.at(Level(tech.ID));
    // The discount is in percent and is rounded up, in the player's favour: 15 percent of 250 is
    // 37.5, so 38 come off and 212 remain. The wide type keeps the product from overflowing.
    const std::int64_t hundredths = std::int64_t{Value(TechnologyId::ResearchDiscount)} * cost;
    return cost - ToInt(std::ceil(static_cast<float>(hundredths) / 100));
}

std::optional<TechnologyMonitor> TechnologyTreeRuntimeData::Research(int techId) const {
    const auto slot = std::ranges::find(_slots->IncubatorInfos, techId, &TechnologyIncubatorInfo::Target);
    // Idle slots have target 0, so without this test id 0 would pass for a running research.
    if (techId == 0 || slot == _slots->IncubatorInfos.end()) return std::nullopt;

    // Milliseconds keep the fraction of a second, so progress moves between whole seconds.
    const double now = static_cast<double>(TimeUtil::GetMillisecondTimeStamp()) / 1000;
    TechnologyMonitor research{.target = techId,
                               .remainingTime = std::max(static_cast<double>(slot->EndTime) - now, 0.0)};
    // A save may be older than the table.
    if (const TechnologyInfo* tech = Find(techId)) {
        research.targetName = tech->Name;
        research.countTime = IsMaxLevel(*tech) ? 0 : tech->TimeSpent.at(Level(techId));
    }
    return research;
}

std::optional<TechnologyMonitor> TechnologyTreeRuntimeData::Monitor() const {
    const auto& slots = _slots->IncubatorInfos;
    // The test for no slots is needed: any_of is false for an empty list, and min must not be
    // given one.
    if (slots.empty() || std::ranges::any_of(slots, &TechnologyIncubatorInfo::IsIdle)) return std::nullopt;
    return Research(std::ranges::min(slots, {}, &TechnologyIncubatorInfo::EndTime).Target);
}

void TechnologyTreeRuntimeData::GrantFreeLevels() {
    for (const auto& [id, tech] : Infos()) {
        // Read row by row, so a level granted early in the pass can open a later row at once; an
        // earlier row waits for the next call.
        const int level = Level(id);
        if (!IsMaxLevel(tech) && tech.Cost.at(level) == 0 && IsMet(tech.Condition))
            _levels->UpgradeTechnology(id, level + 1);
    }
}

}  // namespace game
