// The six kinds of mission. Three measure the world and keep nothing; three count events and keep the count.
#include <map>

#include "framework/bridges/ads/AdsManager.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/log/GameLog.h"
#include "game/goals/missions/GameMission.h"
#include "game/goals/missions/IMissionUnit.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

// Turns a row of the mission table into a running mission that follows its own goal. Start picks
// the class by the row's kind, and the constructor parses TaskUseData and subscribes to the event
// that concerns it. On such an event a measured mission asks the world for its value again, while
// a counted one adds one and saves the count as JSON. Both then call ReportProgress, and both
// ignore events once they are complete.
int ParseOrLog(std::string_view text, std::string_view complaint) {
    const auto number = TryParseNumber<int>(text);
    if (!number) GameLog::Error(complaint, text);
    // Text that is no number is logged and becomes 0, so the mission is still created, with an id
    // of 0.
    return number.value_or(0);
}

std::string RoomName(int roomId) { return GetText(Module<SimWorld>()->GetRoomName(roomId)); }

// Holds the last measured value, so CurrentValue costs no query of the world. A derived class says
// what to measure and what to name in the description, and calls Watch from its own constructor.
class MeasuredMission : public IMissionUnit {
public:
    MeasuredMission(const MissionInfo& info, Callbacks callbacks) : IMissionUnit(info, std::move(callbacks)) {}

    std::int64_t CurrentValue() const override { return _value; }
    std::string Describle() const override { return GetText(Info().Description, Subject(), Info().TargetValue); }

protected:
    // Measures now, and again whenever the news says that it may have changed.
    void Watch(Signal<>& news) {
        // Measure is virtual and reads the derived class's ids, so Watch has to run in the derived
        // constructor's body, after those are set. This first value is stored without a report,
        // and it lets work done before the mission began count.
        _value = Measure();
        news.Add({this, &MeasuredMission::OnNews});
    }

private:
    virtual int Measure() const = 0;
    virtual std::string Subject() const = 0;

    void OnNews() {
        // Once the goal is met the value is frozen, so later news neither changes it nor reports
        // the mission again.
        if (Complete()) return;
        _value = Measure();
        ReportProgress();
    }

    int _value = 0;
};

class ConstructionBuildingMission final : public MeasuredMission {
public:
    ConstructionBuildingMission(const MissionInfo& info, Callbacks callbacks)
        : MeasuredMission(info, std::move(callbacks)),
          _roomId(ParseOrLog(info.TaskUseData, "Construction Building Mission : parse roomId failed! {0}")) {
        Watch(Module<GameMission>()->News().buildingComplete);
    }

    // Here the table's TargetValue says which building to look for and is no amount. Progress
    // therefore runs from 0 to 1, whatever number the row holds.
    int TargetValue() const override { return 1; }
    Task<> Solve() override { return Module<SimWorld>()->OpenRoomUI(_roomId); }

private:
    int Measure() const override { return Module<SimWorld>()->RoomHasBuilding(_roomId, Info().TargetValue) ? 1 : 0; }
    std::string Subject() const override { return RoomName(_roomId); }

    int _roomId;
};

class UpgradeBuildingAddonMission final : public MeasuredMission {
public:
    UpgradeBuildingAddonMission(const MissionInfo& info, Callbacks callbacks)
        : MeasuredMission(info, std::move(callbacks)) {
        const std::string_view data = info.TaskUseData;
        const auto dash = data.find('-');
        // The text "12-3" gives room 12 and level 3. Without a dash, find returns npos and the
        // whole text is read as the room.
        _roomId = ParseOrLog(data.substr(0, dash), "Upgrade Building Addon Mission : parse roomId failed! {0}");
        // The test for npos matters, because npos + 1 wraps to 0 and the level would be read from
        // the start of the text.
        _roomLevel = ParseOrLog(dash == data.npos ? "" : data.substr(dash + 1),
                                "Upgrade Building Addon Mission : parse roomLevel failed! {0}");
        // Comes last, since the first measurement already needs both the room and the level.
        Watch(Module<GameMission>()->News().upgradeRoomAddon);
    }

    Task<> Solve() override { return Module<SimWorld>()->OpenRoomUI(_roomId); }

private:
    int Measure() const override { return Module<SimWorld>()->GetCurrentAddonNumber(_roomId, _roomLevel); }
    std::string Subject() const override { return RoomName(_roomId); }

    int _roomId = 0;
    int _roomLevel = 0;
};

class UpgradeTechToLevelMission final : public MeasuredMission {
public:
    UpgradeTechToLevelMission(const MissionInfo& info, Callbacks callbacks)
        : MeasuredMission(info, std::move(callbacks)),
          _techId(ParseOrLog(info.TaskUseData, "Upgrade Tech To Level Mission : parse techId failed! {0}")) {
        Watch(Module<GameMission>()->News().techComplete);
    }

    Task<> Solve() override { return Module<TechnologyTree>()->ShowTechnologyUI(_techId, 0); }

private:
    // The level is absolute, so upgrades made before the mission started are included.
    int Measure() const override { return Module<TechnologyTree>()->GetTechnologyLevel(_techId); }
    std::string Subject() const override { return GetText(Module<TechnologyTree>()->GetTechnologyName(_techId)); }

    int _techId;
};

// The form in which a count is saved. Its JSON is the Content of the mission's entry in the
// record.
struct MissionCount {
    int completeNumber = 0;
    DESCRIBE(MissionCount, (), completeNumber)
};

class CountedMission : public IMissionUnit {
public:
    CountedMission(const MissionInfo& info, std::string_view content, Callbacks callbacks)
        : IMissionUnit(info, std::move(callbacks)) {
        // Empty content belongs to a mission that has counted nothing yet, and leaves the count at
        // 0.
        if (!content.empty()) Guard([&] { FromJson(content, _count); });
    }

    std::int64_t CurrentValue() const override { return _count.completeNumber; }
    std::string Describle() const override { return GetText(Info().Description, Info().TargetValue); }

    void Count() {
        // Events after completion are dropped, so the count stops there and nothing more is saved
        // or reported.
        if (Complete()) return;
        ++_count.completeNumber;
        // Saved before the report, so the callbacks that ReportProgress runs find the record up to
        // date.
        Save(ToJson(_count));
        ReportProgress();
    }

private:
    MissionCount _count;
};

class CompleteServiceMission final : public CountedMission {
public:
    CompleteServiceMission(const MissionInfo& info, std::string_view content, Callbacks callbacks)
        : CountedMission(info, content, std::move(callbacks)),
          _sector(SectorType{ParseOrLog(info.TaskUseData, "Complete service mission : parse sector failed! {0}")}) {
        Module<GameMission>()->News().completeService.Add({this, &CompleteServiceMission::OnService});
    }

    // Leads the player to the sector by moving the world camera to a fixed position for it. As a
    // coroutine it ends only after the delay, so whoever awaits it goes on half a second after the
    // switch was asked for.
    Task<> Solve() override {
        using enum SectorType;
        constexpr float ShotSize = 18;
        constexpr int ShotMilliseconds = 500;
        static const std::map<SectorType, Vector3> shots{{Market, {25, 15, -7}},        {Pharmacy, {11, 15, -7}},
                                                         {Salon, {28, 15, 5}},          {Clinic, {-9, 15, 5}},
                                                         {BackerBooking, {29, 15, 18}}, {TrainingBooking, {8, 15, 18}},
                                                         {Reception, {42, 15, 4}}};

        const auto shot = shots.find(_sector);
        // A sector without an entry in the map, such as one that came from bad table text, leaves
        // the camera where it is.
        if (shot == shots.end()) co_return;
        const auto camera = Entry().Camera().GetCamera(SimWorldConst::WorldCamera);
        camera->Node().GetComponent<CameraController>()->SwitchShots(shot->second, ShotSize);
        co_await Delay(ShotMilliseconds);
    }

private:
    void OnService(SectorType sector) {
        // The signal reports services of other sectors too, and those must not count.
        if (sector == _sector) Count();
    }

    SectorType _sector;
};

// Counts each completed appointment that is reported, whatever its kind, so TaskUseData is not
// read. Count itself serves as the callback.
class CompleteAppointmentMission final : public CountedMission {
public:
    CompleteAppointmentMission(const MissionInfo& info, std::string_view content, Callbacks callbacks)
        : CountedMission(info, content, std::move(callbacks)) {
        Module<ReservationManager>()->AddAppointmentCompleteCallback({this, &CountedMission::Count});
    }

    Task<> Solve() override { return Module<ReservationManager>()->ShowSingleReservationView(); }
};

// Counts through the listener for completed ads. It has no Solve of its own and keeps the one of
// IMissionUnit.
class RewardVideoMission final : public CountedMission {
public:
    RewardVideoMission(const MissionInfo& info, std::string_view content, Callbacks callbacks)
        : CountedMission(info, content, std::move(callbacks)) {
        Entry().Ads().AddCompleteListener({this, &CountedMission::Count});
    }
};

}  // namespace

// Saved content goes only to the kinds that count, as the others measure their value again. The
// result is null for a row of no known kind, so a caller has to be ready for that.
std::shared_ptr<IMissionUnit> IMissionUnit::Start(const MissionInfo& info, std::string_view content,
                                                  Callbacks callbacks) {
    using enum MissionType;
    // There is no default label, so a compiler can warn when a new MissionType is not handled
    // here.
    switch (info.MissionType) {
        case ConstructionBuilding: return std::make_shared<ConstructionBuildingMission>(info, callbacks);
        case UpgradeBuildingAddon: return std::make_shared<UpgradeBuildingAddonMission>(info, callbacks);
        case UpgradeTechToLevel: return std::make_shared<UpgradeTechToLevelMission>(info, callbacks);
        case CompleteService: return std::make_shared<CompleteServiceMission>(info, content, callbacks);
        case CompleteAppointment: return std::make_shared<CompleteAppointmentMission>(info, content, callbacks);
        case RewardVideo: return std::make_shared<RewardVideoMission>(info, content, callbacks);
        case None: break;
    }
    GameLog::Error("Mission {0} is of no known kind", info.MissionID);
    return nullptr;
}

}  // namespace game
