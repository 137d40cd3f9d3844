// Where customers come from, and which room each is sent to.
#include <algorithm>

#include "framework/localization/LocalizationManager.h"
#include "framework/util/RandomUtil.h"
#include "game/goals/guide/GameGuide.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

using namespace SimWorldConst;

// Below this an interval means no customers; an interval of zero would otherwise bring one on each
// tick.
constexpr float LeastInterval = 0.0001f;
constexpr float LobbyReach = 1;
constexpr float RoomCustomerGap = 0.3f;
constexpr int AnyCustomer = 0;
constexpr int DogGenders = 2;

// The way from the reception to a sector.
struct Route {
    SectorType sector;
    // Where a customer picks its room. Shops have none: their customers walk straight in.
    const char* lobby;
    const char* emoji = nullptr;
    const char* vipSeats = nullptr;
    int vipSeatCount = 0;
};

// DispatchCustomer sends away customers whose sector has no row. The sector of an office room
// needs one, because PlaceCustomerInRoom reads its lobby directly.
constexpr Route Routes[] = {
    {SectorType::Market, nullptr, EmojiMarket, SpikeMarketVipWaiting, MaxMarketVipWaiting},
    {SectorType::Pharmacy, nullptr, EmojiPharmacy, SpikePharmacyVipWaiting, MaxPharamacyVipWaiting},
    {SectorType::Salon, SpikeLobbySalon, EmojiSalon, SpikeSalonVipWaiting, MaxSalonVipWaiting},
    {SectorType::Clinic, SpikeLobbyClinic, EmojiClinic, SpikeClinicVipWaiting, MaxClinicVipWaiting},
    {SectorType::BackerBooking, SpikeLobbyBacker, EmojiBoarding, SpikeBackerVipWaiting, MaxBackerVipWaiting},
    {SectorType::TrainingBooking, SpikeLobbyTraining, EmojiTraining, SpikeTrainingVipWaiting, MaxTrainingVipWaiting},
    {SectorType::Leo, SpikeLobbyLeo},
    {SectorType::Fish, SpikeLobbyLeo},
};

const Route* FindRoute(SectorType sector) {
    const auto found = std::ranges::find(Routes, sector, &Route::sector);
    return found == std::end(Routes) ? nullptr : found;
}

// Rolls afresh on each call: with the weights 25 and 75, about one boarding customer in four gets
// NoPetId.
int PetFor(SectorType sector) {
    if (sector == SectorType::TrainingBooking) return DogId;
    // Some boarding customers come to fetch a pet.
    if (sector == SectorType::BackerBooking && RandomUtil::Rand(BackerPetRates) == 0) return NoPetId;
    return AnyPetId;
}

// The order of the rooms is the order of preference. Rooms without a strategy are skipped, so
// callers use Strategy() of a found room without a check. Null when no room passes.
template <class Test>
Ref<Room> FirstRoom(std::span<const Ref<Room>> rooms, Test test) {
    const auto found =
        std::ranges::find_if(rooms, [&](const auto& room) { return room->Strategy() && test(*room->Strategy()); });
    return found == rooms.end() ? nullptr : *found;
}

// Shops and the reception take everybody, and turn away at their door those they have no room for.
Ref<Room> FirstOpenRoom(std::span<const Ref<Room>> rooms) {
    return FirstRoom(rooms, [](const StrategyBase&) { return true; });
}

// A room that can serve at once, or else one with a free seat.
Ref<Room> PickRoom(std::span<const Ref<Room>> rooms) {
    // Two passes are needed so that a later room that can serve at once beats an earlier one with
    // just a free seat.
    const auto idle = FirstRoom(rooms, [](const StrategyBase& room) { return room.CanServe(false, false); });
    return idle ? idle : FirstRoom(rooms, [](const StrategyBase& room) { return room.CanPush(); });
}

// RoomId is set first, so it already names this room while PushCustomer runs. The room must have a
// strategy.
void SendToRoom(Npc& customer, Room& room) {
    customer.RoomId = room.Data().id;
    room.Strategy()->PushCustomer(customer);
}

}  // namespace

const SpikeInfo& SimWorld::Entrance() const { return _data->Spikes().GetInfo(SpikeEntryFront); }

void SimWorld::CreateVipZones() {
    for (const Route& route : Routes) {
        // try_emplace leaves an existing zone alone, so a second call does not lose the VIPs
        // waiting in it.
        if (route.vipSeats) _vipZones.try_emplace(route.sector, route.vipSeatCount, route.vipSeats, _data->Spikes());
    }
}

// Returns null when the manager supplies no customer, and each caller has to allow for that.
// Sector and speed are in place before Spawn runs.
Npc* SimWorld::SpawnCustomer(SectorType sector, int customerId, int petId, const SpikeInfo& spike) {
    Npc* customer = _npcMgr->GetCustomer(customerId, petId);
    if (!customer) return nullptr;
    customer->SectorType = sector;
    // The add-on is a percentage: 20 multiplies the base speed by 1.2.
    customer->SetSpeed(_data->Info().MoveSpeed * (1 + _data->GetAddonValue(AddonType::CustomerSpeedAddRatio) / 100));
    customer->Spawn(spike);
    return customer;
}

void SimWorld::UpdateNpcSpwaners() {
    if (!_loaded) return;
    for (const SectorType sector : OfficeSectorList) {
        const float interval = _data->GetSpawnInterval(sector);
        // A running spawner keeps its timer and only changes pace, so frequent updates do not hold
        // customers back. It stays in the map even when the interval falls to zero, and SpawnTick
        // then passes over it.
        if (const auto running = _npcSpawners.find(sector); running != _npcSpawners.end()) {
            running->second.interval = interval;
        } else if (interval >= LeastInterval) {
            _npcSpawners[sector] = {interval, interval};
        }
    }
}

void SimWorld::SpawnTick(SectorType sector, NpcSpawner& spawner, float delta) {
    if (spawner.interval < LeastInterval) return;
    spawner.timer -= delta;
    if (spawner.timer > 0) return;
    // The overshoot is dropped, so a long tick brings one customer at most. With interval 2, timer
    // 0.1 and delta 0.5, the timer reaches -0.4 and goes back to 2.
    spawner.timer = spawner.interval;
    if (Npc* customer = SpawnCustomer(sector, AnyCustomer, PetFor(sector), Entrance())) OnSpawnCustomer(*customer);
}

void SimWorld::DispatchActorTeam(SectorType sector, std::string eventName, int number, float interval, int serial,
                                 Delegate<void(int)> complete) {
    // One team at a time: a request made while another team is still arriving is dropped, and its
    // complete is not called.
    if (_appointSpawner) return;
    _appointSpawner = {sector, std::move(eventName), interval, interval, number, serial, std::move(complete)};
}

void SimWorld::AppointTick(float delta) {
    if (!_appointSpawner) return;
    AppointSpawner& team = *_appointSpawner;
    // The team is cleared on the tick after its last guest was due; until then DispatchActorTeam
    // refuses a new one.
    if (team.count <= 0) return _appointSpawner.reset();
    team.timer -= delta;
    if (team.timer > 0) return;
    team.timer = team.interval;
    // Counted before the spawn, so a guest that cannot be had still uses up a place and the team
    // comes to an end.
    --team.count;

    Npc* guest = SpawnCustomer(team.sectorType, AnyCustomer, PetFor(team.sectorType), Entrance());
    if (!guest) return;
    guest->Vip = VipType::Team;
    // The callback and the serial are copied into the guest, because the team may be cleared
    // before its guests are done.
    guest->onComplete = [complete = team.onComplete, serial = team.serial](Npc&) { complete(serial); };
    guest->ShowTag(fmt::format("{},{}", VIPTag, team.eventName));
    OnSpawnCustomer(*guest);
}

void SimWorld::DismissActorTeam() {
    for (auto& [sector, zone] : _vipZones) zone.Dismiss();
    if (const auto reception = FirstOpenRoom(GetSectorRooms(SectorType::Reception)))
        reception->Strategy()->DissmissVip();
}

void SimWorld::DispatchActor(int customer, int pet, int customerName, SectorType sector,
                             Delegate<void(Npc&)> complete) {
    Npc* guest = SpawnCustomer(sector, customer, pet, Entrance());
    if (!guest) return;
    guest->Vip = VipType::Single;
    guest->onComplete = std::move(complete);
    guest->ShowName(GetText(customerName));
    OnSpawnCustomer(*guest);
}

SimWorld::ActorList SimWorld::RandomActorList(SectorType sector) const {
    const auto kind = sector == SectorType::TrainingBooking ? std::optional(DogGenders) : std::nullopt;
    const PuppetInfo* customer = _npcMgr->RandomPuppetConfig(PuppetType::Customer);
    const PuppetInfo* pet = _npcMgr->RandomPuppetConfig(PuppetType::Pet, kind);
    if (!customer || !pet) return {};
    return CreateActorList(customer->PuppetID, pet->PuppetID,
                           Module<EmployeeManager>()->RandomNpcName(customer->Genders));
}

SimWorld::ActorList SimWorld::CreateActorList(int puppetId, int petId, int name) const {
    const PuppetInfo* customer = _npcMgr->GetPuppetConfig(puppetId);
    return {puppetId, customer ? customer->Avatar : std::string(), petId, name};
}

// The room only supplies the sector. RoomId is not set here, so the customer is not tied to that
// room.
void SimWorld::GenerateCustomer(int roomId, int petId) {
    Npc* customer = SpawnCustomer(GetRoomSector(roomId), AnyCustomer, petId, Entrance());
    if (!customer) return;
    if (petId != FishId || !customer->Follower) return OnSpawnCustomer(*customer);
    // A fish has to be carried.
    customer->Follower->Entity().StopAction();
    customer->ActionBind(*customer->Follower, {this, &SimWorld::OnSpawnCustomer});
}

void SimWorld::GenerateFakeCustomers() {
    if (!Module<GameGuide>()->CompleteGuide(GameGuide::OpeningGuide)) return;
    for (const auto& [id, room] : _rooms) {
        const RoomData& data = room->Data();
        if (data.roomType != RoomType::Office || data.GetLevel() == 0) continue;
        // Half the capacity, rounded up: 5 gives 6 / 2 = 3, and 4 gives 5 / 2 = 2.
        const int count = ToInt(data.GetRoomProperty(RoomPropertyType::Capacity) + 1) / 2;
        for (int index = 0; index < count; ++index) PlaceCustomerInRoom(*room, index);
    }
}

// The room is taken by value, so the coroutine holds its own reference across the waits.
Task<> SimWorld::GenerateRoomCustomer(Ref<Room> room, int count) {
    for (int index = 0; index < count; ++index) {
        PlaceCustomerInRoom(*room, index);
        co_await WaitForSeconds(RoomCustomerGap);
    }
}

void SimWorld::PlaceCustomerInRoom(Room& room, int index) {
    const SectorType sector = room.Data().sectorType;
    Npc* customer = SpawnCustomer(sector, AnyCustomer, PetFor(sector), room.GetClientGenSpikeInfo(index));
    if (!customer) return;
    if (room.Data().roomType != RoomType::Office || !room.Strategy()) return customer->ActionMoveDie(Entrance());
    if (!FindRoute(sector)->lobby) return SendToRoom(*customer, room);
    // This path skips DispatchCustomer, so the waiting time is set here, without any added ratio.
    // RoomId makes OnCustomerLobby try this room alone.
    customer->RoomId = room.Data().id;
    customer->WaitingTimeout = _data->Info().WaitingTimeout;
    OnCustomerLobby(*customer);
}

void SimWorld::OnSpawnCustomer(Npc& customer) {
    const auto reception = FirstOpenRoom(GetSectorRooms(SectorType::Reception));
    if (!reception) return customer.ActionDie();
    reception->Strategy()->PushCustomer(customer);
}

void SimWorld::DispatchCustomer(Npc& customer, float timeoutRatioAdd) {
    if (customer.IsVip()) return DispatchVip(customer);
    const Route* route = FindRoute(customer.SectorType);
    if (!route) return customer.ActionMoveDie(Entrance());

    if (route->lobby) {
        // The added ratio is a fraction, not a percentage: 0.5 turns a base of 60 into 90.
        customer.WaitingTimeout = (timeoutRatioAdd + 1) * _data->Info().WaitingTimeout;
        customer.ActionMove(_data->Spikes().GetInfo(route->lobby), {this, &SimWorld::OnCustomerLobby}, LobbyReach);
    } else if (const auto shop = FirstOpenRoom(GetSectorRooms(route->sector))) {
        SendToRoom(customer, *shop);
    } else {
        // Returns at once, so a customer with nowhere to go does not show the sector's emoji.
        return customer.ActionMoveDie(Entrance());
    }
    if (route->emoji) customer.ShowEmoji(route->emoji);
}

void SimWorld::DispatchVip(Npc& customer) {
    const auto zone = _vipZones.find(customer.SectorType);
    if (zone == _vipZones.end()) return customer.ActionMoveDie(Entrance());
    const auto room = FirstRoom(GetSectorRooms(customer.SectorType),
                                [&](const StrategyBase& each) { return each.CanServe(!customer.Follower, true); });
    if (room) return SendToRoom(customer, *room);
    // No room can serve now, so the VIP waits in the zone until GetWaitingVip takes it out.
    zone->second.PushNpc(customer);
}

void SimWorld::OnCustomerLobby(Npc& customer) {
    // When RoomId names a room, that room alone is tried, and the customer leaves if it is full.
    // Otherwise the whole sector is searched.
    const Ref<Room> chosen = GetRoom(customer.RoomId);
    const auto room = PickRoom(chosen ? std::span(&chosen, 1) : GetSectorRooms(customer.SectorType));
    if (room) return SendToRoom(customer, *room);
    customer.ShowEmoji(EmojiNoWaiting);
    customer.ActionMoveDie(Entrance());
}

// Popping takes the VIP out of the zone, so for training and boarding a place is looked for first;
// without one the VIP keeps waiting.
Npc* SimWorld::GetWaitingVip(SectorType sector) {
    const auto found = _vipZones.find(sector);
    if (found == _vipZones.end()) return nullptr;
    VipZone& zone = found->second;

    if (sector == SectorType::TrainingBooking) return GetTrainCube() ? zone.PopNpc() : nullptr;
    if (sector != SectorType::BackerBooking) return zone.PopNpc();
    // Customers who bring a pet come before those who fetch one. The spot found serves only as a
    // test; GetBackerSpot draws at random, so a later call may give another.
    for (const bool bringsPet : {true, false}) {
        if (Npc* vip = GetBackerSpot(bringsPet) ? zone.PopNpc(bringsPet) : nullptr) return vip;
    }
    return nullptr;
}

Ref<Room> SimWorld::GetTrainCube() const {
    return FirstRoom(GetSectorRooms(SectorType::TrainingCube), [](const StrategyBase& cube) { return cube.CanPush(); });
}

BackerSpot* SimWorld::GetBackerSpot(bool isIn) const {
    const auto cubes = GetSectorRooms(SectorType::BackerCube);
    std::vector<int> rates;
    // A cube without a strategy is rated 0 instead of being left out, so that an index into rates
    // also fits cubes.
    for (const auto& cube : cubes) rates.push_back(cube->Strategy() ? cube->Strategy()->GetRuntimeRate(isIn) : 0);
    // Covers having no cubes as well as having none with a place, and keeps an all-zero list away
    // from the draw.
    if (std::ranges::none_of(rates, [](int rate) { return rate > 0; })) return nullptr;
    // The rates are weights: with 0, 3 and 1 the second cube is drawn about three times in four.
    return cubes[RandomUtil::Rand(rates)]->Strategy()->GetBackerSpot(isIn);
}

}  // namespace game
