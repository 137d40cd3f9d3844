/*
 * Chooses the service logic for a room's sector and gives all kinds of room their common tools:
 * way-points, staff, payment and the report that a customer was served. Init stores pointers into
 * the room and its world, and nearly everything else reads them, so a derived Init has to call it
 * before using any helper. The tools hold no state of their own beyond these pointers and the
 * prefix for the room's way-points.
 */
#include "game/service/strategies/StrategyBase.h"

#include "framework/util/RandomUtil.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBackerBooking.h"
#include "game/service/strategies/StrategyBackerCube.h"
#include "game/service/strategies/StrategyClean.h"
#include "game/service/strategies/StrategyReception.h"
#include "game/service/strategies/StrategySeason.h"
#include "game/service/strategies/StrategyShop.h"
#include "game/service/strategies/StrategyTrainBooking.h"
#include "game/service/strategies/StrategyTrainCube.h"
#include "game/service/strategies/StrategyTreatment.h"
#include "game/shell/player/Player.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {

std::unique_ptr<StrategyBase> StrategyBase::Create(SectorType sector) {
    switch (sector) {
        case SectorType::Market:
        case SectorType::Pharmacy: return std::make_unique<StrategyShop>();
        case SectorType::Salon: return std::make_unique<StrategySalon>();
        case SectorType::Clinic: return std::make_unique<StrategyClinic>();
        case SectorType::BackerBooking: return std::make_unique<StrategyBackerBooking>();
        case SectorType::TrainingBooking: return std::make_unique<StrategyTrainBooking>();
        case SectorType::Reception: return std::make_unique<StrategyReception>();
        case SectorType::Cleaning: return std::make_unique<StrategyClean>();
        case SectorType::BackerCube: return std::make_unique<StrategyBackerCube>();
        case SectorType::TrainingCube: return std::make_unique<StrategyTrainCube>();
        case SectorType::Leo: return std::make_unique<StrategyLeo>();
        case SectorType::Fish: return std::make_unique<StrategyFish>();
        // Callers have to expect null here, since a sector without a case has no service logic.
        default: return nullptr;
    }
}

// The pointers are borrowed, not owned. The prefix is kept as the strategy's own string, as
// way-point keys are built from it later.
void StrategyBase::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    _room = &room;
    _roomData = &room.Data();
    _npcMgr = &room.World().NpcMgr();
    _simWorldData = &room.World().Data();
    _spikeDataTable = &spikeDataTable;
    _spikePrefix = std::move(spikePrefix);
}

SimWorld& StrategyBase::World() const { return _room->World(); }
const SimWorldInfo& StrategyBase::WorldInfo() const { return _simWorldData->Info(); }
int StrategyBase::Capacity() const { return ToInt(_roomData->GetRoomProperty(RoomPropertyType::Capacity)); }

// The number tells apart several points with the same function, such as a keeper's standby points
// 1 and 2.
const SpikeInfo& StrategyBase::Spike(std::string_view function, int number) const {
    return _spikeDataTable->GetInfo(SimWorldConst::RoomSpikeInfoKey(_spikePrefix, function, number));
}

// The key has no room prefix, so each room gets the same exit.
const SpikeInfo& StrategyBase::Exit() const { return _spikeDataTable->GetInfo(SimWorldConst::SpikeExitFront); }

int StrategyBase::StartingOccupancy() const {
    // A capacity of 10 gives a value between about 6 and 7 before the conversion to a whole
    // number.
    return ToInt(RandomUtil::Range(0.6f, 0.7f) * static_cast<float>(Capacity()));
}

Npc* StrategyBase::SpawnEmployee(const SpikeInfo& spike) const {
    const std::uint32_t serial = _roomData->ModelInfo().employee;
    // Serial 0 stands for no employee and is caught before the manager is asked for an id.
    if (serial == 0) return nullptr;
    Npc* employee = _npcMgr->GetNpc(Module<EmployeeManager>()->GetEmployeeId(serial), _roomData->sectorType);
    if (employee) employee->Spawn(spike);
    return employee;
}

// The room is a parameter because it need not be the strategy's own: the cleaning department
// passes each of its cubes, so that level and character come from the cube.
Npc* StrategyBase::SpawnStaff(PuppetType type, const RoomData& room, const SpikeInfo& spike) const {
    // A room at level 0 is not built yet. Callers can try again after an upgrade, as null leaves
    // nothing behind.
    if (room.GetLevel() == 0) return nullptr;
    Npc* staff = _npcMgr->GetNpc(type, room.Info().PuppetId);
    if (staff) staff->Spawn(spike);
    return staff;
}

float StrategyBase::StaffSpeed(float speed, const RoomData& room) {
    // The property is a percentage: a speed of 2 with a bonus of 25 becomes 2 * 1.25 = 2.5.
    return speed * (1 + room.GetRoomProperty(RoomPropertyType::MoveSpeed) / 100);
}

Npc* StrategyBase::TakeWaitingVip() const {
    Npc* vip = World().GetWaitingVip(_roomData->sectorType);
    // The VIP is marked with this room's id as it is taken, so it belongs to the room before the
    // caller gives it any order.
    if (vip) vip->RoomId = _roomData->id;
    return vip;
}

void StrategyBase::TakePayment(const Npc& staff) const {
    Module<Player>()->EarnItem(ItemType::Cash, ToInt<std::int64_t>(_roomData->GetRevenue()),
                               RewardAnimationData::Create(staff.GetEffectPos(), true));
    // The skill is triggered once for each payment, after the ordinary revenue has been credited.
    _room->OnServeSkill(SkillType::AddRevenue);
}

// The callback is taken out before it runs, so one that sets a new onComplete does not have it
// wiped afterwards. The customer must still have its callback when this is called.
void StrategyBase::ReportServed(Npc& customer) { std::exchange(customer.onComplete, nullptr)(customer); }

}  // namespace game
