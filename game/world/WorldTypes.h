// The kinds by which the world sorts its rooms. Tables and save records carry these as numbers: never renumber.
#pragma once

#include "platform/core/Describe.h"

namespace game {

// What a room is for. 1 to 6 are the offices, which customers pay; "Backer" is boarding.
enum class SectorType {
    Null,
    Market,
    Pharmacy,
    Salon,
    Clinic,
    BackerBooking,
    TrainingBooking,
    Reception,
    ReceptionCube,
    Cleaning,
    CleaningCube,
    BackerCenter,
    BackerCube,
    TrainingCenter,
    TrainingCube,
    Vault,
    Leo,
    Fish,
};
DESCRIBE_ENUM(SectorType, Null, Market, Pharmacy, Salon, Clinic, BackerBooking, TrainingBooking, Reception,
              ReceptionCube, Cleaning, CleaningCube, BackerCenter, BackerCube, TrainingCenter, TrainingCube, Vault, Leo,
              Fish)

// A room's shape. A department is made of cubes.
enum class RoomType { Office, Dept, Cube, Vault, Season };
DESCRIBE_ENUM(RoomType, Office, Dept, Cube, Vault, Season)

enum class RoomStatus { Normal, UnBuilt, Upgrading };

// The values by which a room is tuned; RoomData computes them from its level and the add-ons that reach it.
enum class RoomPropertyType {
    Capacity,
    SpawnEnhance,
    UpgradeCost,
    UpgradeTime,
    ServeTime,
    InstantServeOdds,
    Revenue,
    RevenueBlastOdds,
    RevenueBlastAdd,
    TrashCount,
    NoTrashOdds,
    AddonUpgradeCostSub,
    WaitingTimeout,
    Efficiency,
    Salary,
    MoveSpeed,
    ToMarketOdds,
    ToPharmacyOdds,
};
DESCRIBE_ENUM(RoomPropertyType, Capacity, SpawnEnhance, UpgradeCost, UpgradeTime, ServeTime, InstantServeOdds, Revenue,
              RevenueBlastOdds, RevenueBlastAdd, TrashCount, NoTrashOdds, AddonUpgradeCostSub, WaitingTimeout,
              Efficiency, Salary, MoveSpeed, ToMarketOdds, ToPharmacyOdds)
inline constexpr int RoomPropertyCount = static_cast<int>(RoomPropertyType::ToPharmacyOdds) + 1;

// What the statistics panels sum over rooms.
enum class StatsType { Employees, Efficiency, Income, Salary, RuntimeCapacity, Capacity };

// World-wide switches that rewarded videos turn on for a while.
enum class BuffType { NoTrash = 1, InstantServe };

// A cube's id is its department's id times 100 plus its number, which counts from 1.
constexpr int CubeId(int departmentId, int number) { return departmentId * 100 + number; }
constexpr int DepartmentId(int cubeId) { return cubeId / 100; }
constexpr int RoomNumber(int roomId) { return roomId % 10; }

}  // namespace game
