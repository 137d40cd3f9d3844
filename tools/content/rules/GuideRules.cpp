// That no guide can leave the player stuck. That its targets are there and answer a tap is shown by playing it, in the
// tutorial's tests.
#include <algorithm>

#include "framework/util/FrameworkConst.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/guide/GuideVocabulary.h"
#include "game/world/RoomDataTable.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;
using Place = ContentCheck::Place;

// Checks the guide table in two rules. GuidesCanBeFollowed takes the guides one by one:
// GuideChecker looks up what the trigger, the condition and each step refer to, and LeavesTimeFast
// then reads the steps in their order. GuidesOpenTheGame asks about the table as a whole, namely
// which guide comes first and whether two actions are sure to run. Both work on references to the
// tables and change nothing.
constexpr int Speakers = 4;
constexpr std::string_view Moods[] = {"talk", "happy", "wave", "sad", "think"};
// How far from a room's own shot the camera may be, with the middle of the screen still on that room.
constexpr float CameraSlack = 2;

class GuideChecker {
public:
    explicit GuideChecker(ContentCheck& check)
        : guides(check.Table<GuideModelTable>(GuideModelTable::TableName).Values),
          _rooms(check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos) {}

    // The test itself reads the parameter, so the numbers are split here as the test splits them.
    // The first is the id, for Rank as well as for Room.
    void CheckTest(const GuideTest& test, std::string_view parameter, const Place& row) const {
        using enum GuideTest::Takes;
        const std::vector<int> numbers = test.Read(parameter);
        if (test.takes == Guide) row.Key(guides, numbers[0], "guide");
        if (test.takes == Room || test.takes == Rank) row.Key(_rooms, numbers[0], "room");
    }

    void CheckStep(const GuideStep& step, const Place& row) const {
        const bool actionEnds = !step.enterName.empty() && GuideAction::Find(step.enterName).endsStep;
        const bool speaks = step.dialogueText > 0;
        // The three flags are added as 0 or 1. A step with dialogue and a hint target gives 0 + 1
        // + 1 = 2 and fails, and a step with none of them gives 0 and would never end.
        row.Require(actionEnds + speaks + !step.hintTarget.empty() == 1, "a step must have one end");
        // An exit action is not counted in the sum above, so one that ends a step would be a
        // second end.
        row.Require(step.exitName.empty() || !GuideAction::Find(step.exitName).endsStep, "{} is no exit action",
                    step.exitName);
        if (speaks) {
            row.Text(step.dialogueText);
            row.Require(step.spine >= 0 && step.spine < Speakers, "there is no speaker {}", step.spine);
            row.Require(std::ranges::count(Moods, step.emoji), "speakers cannot \"{}\"", step.emoji);
        }
        if (!step.sound.empty()) row.Address(FrameworkConst::GetSound(step.sound));
        if (const auto roomId = TryParseNumber<int>(step.hintTarget)) {
            const Vector3 shot = _rooms.at(*roomId).CameraPos;
            // A missing lock fails before its position is read. The slack itself is already too
            // far: a distance of 1.9 passes and 2 does not.
            row.Require(step.cameraLockInfo && glm::distance(step.cameraLockInfo->position, shot) < CameraSlack,
                        "the camera must be locked on room {}", *roomId);
        }
        if (step.enterName == "SpeedRoom") {
            const int roomId = FromJson<SpeedRoomParam>(step.enterParam).roomId;
            row.Require(_rooms.at(roomId).RoomType == RoomType::Office, "room {} is no office", roomId);
        }
    }

    const OrderedMap<int, GuideModel>& guides;

private:
    const OrderedMap<int, RoomInfo>& _rooms;
};

bool Runs(const GuideModel& guide, std::string_view action) {
    return std::ranges::count(guide.procedure, action, &GuideStep::enterName) > 0;
}

// Carries one flag through the steps. A stop is tested after the start, so it wins within the same
// step, and one stop undoes several starts. SpeedRoom, then StopSpeedRoom gives true, false and
// passes; the other way round gives false, true and is reported.
bool LeavesTimeFast(const GuideModel& guide) {
    bool fast = false;
    for (const GuideStep& step : guide.procedure) {
        fast = (fast || step.enterName == "SpeedRoom") && step.enterName != "StopSpeedRoom" &&
               step.exitName != "StopSpeedRoom";
    }
    return fast;
}

}  // namespace

CONTENT_RULE(GuidesCanBeFollowed) {
    const GuideChecker checker(check);
    for (const auto& [id, guide] : checker.guides) {
        const Place row = check.Row(GuideModelTable::TableName, id);
        row.Attempt([&] {
            checker.CheckTest(GuideTest::Trigger(guide.trigger), guide.triggerParam, row);
            if (!guide.condition.empty())
                checker.CheckTest(GuideTest::Condition(guide.condition), guide.conditionParam, row);
            for (const GuideStep& step : guide.procedure) checker.CheckStep(step, row);
        });
        // Stands outside the attempt because it only compares names and needs no lookup.
        row.Require(!LeavesTimeFast(guide), "SpeedRoom needs a later StopSpeedRoom");
    }
}

CONTENT_RULE(GuidesOpenTheGame) {
    const auto& guides = check.Table<GuideModelTable>(GuideModelTable::TableName).Values;
    const Place place = check.At("content/tables/Guide.json");
    const GuideModel* opening = guides.Find(GameGuide::OpeningGuide);
    place.Require(opening && opening->trigger == "FirstEnterGame", "guide {} must be the opening",
                  GameGuide::OpeningGuide);
    // Nothing else unlocks these, so their guides must be neither skipped nor lost to an interruption.
    for (const char* action : {"UnLockReservation", "ActivateMission"}) {
        // One guide must meet all three demands at once. Runs looks at enter actions alone, so an
        // action that a guide has only as its exitName does not count.
        const auto isSure = [action](const auto& entry) {
            return entry.second.forced && entry.second.condition.empty() && Runs(entry.second, action);
        };
        place.Require(std::ranges::any_of(guides, isSure), "{} needs a forced guide without a condition", action);
    }
}

}  // namespace tools
