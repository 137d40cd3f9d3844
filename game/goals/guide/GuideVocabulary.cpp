/*
 * Turns the names in the guide table into code. Triggers, Conditions and Actions are constant
 * tables that pair a name with a function, and Search finds the row or throws. For a test, Holds
 * first has Read turn the parameter into numbers and check how many there are, then passes them to
 * the function, which can therefore index them unchecked. An action gets the whole step instead,
 * picks out the parameter it needs and returns a task. Game state is read from the modules and the
 * blackboard at each call; nothing is cached here.
 */
#include "game/goals/guide/GuideVocabulary.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/missions/GameMission.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/shell/player/Player.h"
#include "game/shop/GameShop.h"
#include "game/shop/gembank/GemBank.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

using enum GuideTest::Takes;
using Numbers = const std::vector<int>&;

constexpr int FirstSalon = 301;
constexpr int UnlockMilliseconds = 200;
constexpr int MissionMilliseconds = 350;

SimWorld& World() { return *Module<SimWorld>(); }
GemBank& Bank() { return *Module<GemBank>(); }
EmployeeManager& Staff() { return *Module<EmployeeManager>(); }

// The blackboard key is a template argument, so each flag becomes a plain function that fits the
// test pointer of GuideTest without a capture.
template <const std::string_view& Name>
bool Flag(Numbers) {
    return Entry().Blackboard().GetBoolValue(Name);
}
bool GuideDone(Numbers guide) { return Module<GameGuide>()->CompleteGuide(guide[0]); }
bool SeasonQueued(Numbers guide) { return Module<SeasonManager>()->HasShowGuide(guide[0]); }
bool RoomBegun(Numbers room) { return World().IsRoomBuild(room[0]); }

// The level that the room has, or is being raised to.
int LevelUnderWay(int roomId) { return World().Data().GetRoomLevel(roomId) + (World().RoomBuilding(roomId) ? 1 : 0); }

bool IsStaffed(Numbers room) {
    return std::ranges::count(Staff().GetAssignedEmployees(), room[0], &EmployeeRuntimeInfo::RoomId) > 0;
}

// The same name may stand in both tables and mean different things. CheckRoomRank as a trigger
// waits until building is over, while as a condition it already holds during the work: with "5,2"
// and room 5 being raised from level 1, the condition is true and the trigger is not.
constexpr GuideTest Triggers[] = {
    {"FirstEnterGame", Nothing, Flag<BlackboardType::SceneLoaded>},
    {"GuideEnd", Guide, GuideDone},
    {"VaultFull", Guide, [](Numbers guide) { return Module<Player>()->CashFull() && GuideDone(guide); }},
    {"RoomUpAvailable", Guide, [](Numbers guide) { return GuideDone(guide) && World().RoomUpAvailable(FirstSalon); },
     /*overWindows=*/true},
    {"CheckBuilding", Room, RoomBegun},
    {"WasteGenerated", Nothing, Flag<BlackboardType::WasteGenerated>},
    {"WasteCleaned", Nothing, Flag<BlackboardType::WasteCleaned>},
    {"WorkingOffice", Number, [](Numbers count) { return std::ssize(Staff().GetAssignedEmployees()) >= count[0]; }},
    {"SeasonGuide", Guide, SeasonQueued},
    {"SkillUnlock", Nothing, Flag<BlackboardType::UnlockSkill>},
    {"SeasonStory", Guide, SeasonQueued, /*overWindows=*/true},
    {"ActiveGemBank", Nothing, [](Numbers) { return Bank().Enable(); }},
    {"GemBankFreeFull", Nothing, [](Numbers) { return Bank().Enable() && Bank().GetCurrent() >= Bank().GemTarget(); }},
    {"SpawnGoblin", Nothing, Flag<BlackboardType::SpawnGoblin>},
    {"CheckRoomRank", Rank,
     [](Numbers rank) { return !World().RoomBuilding(rank[0]) && World().RoomHasBuilding(rank[0], rank[1]); }},
};

// When one of these holds, the guide has nothing left to teach, so they also accept what is merely
// under way, such as a room that is still being built up to its next level.
constexpr GuideTest Conditions[] = {
    {"CheckBuilding", Room, RoomBegun},
    {"HasEmployee", Nothing,
     [](Numbers) { return !Staff().GetAssignedEmployees().empty() || !Staff().GetUnAssignedEmployees().empty(); }},
    // Only someone free can be put in the room: with nobody free the guide would point at an empty list.
    {"CheckEmployeeAtRoom", Room,
     [](Numbers room) { return IsStaffed(room) || Staff().GetUnAssignedEmployees().empty(); }},
    {"BuildingRankUped", Room,
     [](Numbers room) { return World().RoomHasBuilding(room[0], 2) || World().RoomBuilding(room[0]); }},
    {"GemBankCollection", Nothing, [](Numbers) { return Bank().Model().claim > 0; }},
    {"CheckRoomRank", Rank, [](Numbers rank) { return LevelUnderWay(rank[0]) >= rank[1]; }},
    {"FirstAdGacha", Nothing, [](Numbers) { return Module<GameShop>()->ShopData().UsedAdGacha(); }},
};

// Speeds up the clock until the room has completed a service. The time scale stays raised when the
// task ends; the StopSpeedRoom action puts it back to 1.
Task<> SpeedRoom(const GuideStep& step) {
    const auto speed = FromJson<SpeedRoomParam>(step.enterParam);
    Clock::SetTimeScale(static_cast<float>(speed.timeScale));
    // Shared with the callback, which may outlive this coroutine if the wait ends for another
    // reason.
    const auto served = std::make_shared<bool>(false);
    World().AddServiceCompleteCallback(speed.roomId, [served] { *served = true; });
    // The player cannot staff the room from behind the guide.
    const Ref<RoomData> room = World().Data().GetRoomData(speed.roomId);
    // A missing room or one without staff would never report a service, so either ends the wait as
    // well.
    co_await WaitUntil([=] { return *served || !room || room->NeedStaff(); });
}

Task<> UnLockReservation(const GuideStep&) {
    Module<ReservationManager>()->UnLock();
    co_await Delay(UnlockMilliseconds);
}

// Leaves the end of its step to the step's line or target.
Task<> ActivateMission(const GuideStep&) {
    Module<GameMission>()->Active();
    co_await Delay(MissionMilliseconds);
}

// Gives a plain function the signature that GuideAction::run needs. The work is done before the
// return, so the task has nothing to wait for.
template <void (*Act)(const GuideStep&)>
Task<> AtOnce(const GuideStep& step) {
    Act(step);
    return {};
}
void StopSpeedRoom(const GuideStep&) { Clock::SetTimeScale(1); }
// Reads exitParam, so it belongs in a step's exitName; FocusTechId below reads enterParam and
// belongs in enterName.
void AddGemToGemBank(const GuideStep& step) { Bank().GainGem(Parse<int>(step.exitParam), Bank().GetEffectPosition()); }
void AwardAdCoupon(const GuideStep&) { Entry().Ads().AddAdCoupon(1); }
void FocusTechId(const GuideStep& step) { Module<TechnologyTree>()->FocusTech(Parse<int>(step.enterParam)); }

// Only the rows marked endsStep finish their step as enter actions; a step with any other needs a
// line or a target to end it.
constexpr GuideAction Actions[] = {
    {"SpeedRoom", SpeedRoom, /*endsStep=*/true},
    {"StopSpeedRoom", AtOnce<StopSpeedRoom>},
    {"UnLockReservation", UnLockReservation, /*endsStep=*/true},
    {"AddGemToGemBank", AtOnce<AddGemToGemBank>},
    {"AwardAdCoupon", AtOnce<AwardAdCoupon>},
    {"FocusTechId", AtOnce<FocusTechId>},
    {"ActivateMission", ActivateMission},
};

// The result refers into a constant table and stays valid for the whole run. No row has an empty
// name, so a guide without a condition must not be looked up here.
template <class Word, std::size_t Count>
const Word& Search(const Word (&words)[Count], std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(words, name, &Word::name);
    if (found == std::end(words)) throw Error("Guides know no {} \"{}\"", kind, name);
    return *found;
}

}  // namespace

const GuideTest& GuideTest::Trigger(std::string_view name) { return Search(Triggers, name, "trigger"); }
const GuideTest& GuideTest::Condition(std::string_view name) { return Search(Conditions, name, "condition"); }
const GuideAction& GuideAction::Find(std::string_view name) { return Search(Actions, name, "action"); }

std::vector<int> GuideTest::Read(std::string_view parameter) const {
    // The parameter is not even parsed, so whatever the table holds there is ignored.
    if (takes == Nothing) return {};
    auto numbers = Parse<std::vector<int>>(parameter);
    // A Rank needs exactly two numbers, as in "5,2", and the other kinds exactly one; "5" alone
    // for a Rank throws.
    if (numbers.size() != (takes == Rank ? 2 : 1)) throw Error("\"{}\" does not fit {}", parameter, name);
    return numbers;
}

}  // namespace game
