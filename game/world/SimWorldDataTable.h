// The one row of tuning that holds for the whole world. Times are in seconds.
#pragma once

#include <string>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"

namespace game {

struct SimWorldInfo {
    // A customer's patience in a room's seats and in the reception's.
    float WaitingTimeout = 0;
    float ReceptionWaitingTimeout = 0;
    // How long a shopper stays at one shelf, and browses in all.
    float LoafingTime = 0;
    float LoafingTimeout = 0;

    float TalkDuration = 0;
    float WashDuration = 0;
    float DryDuration = 0;
    float PrepareDuration = 0;
    float RestDuration = 0;
    // The serve time when the chance of an instant service hits.
    float MinDuration = 0;

    float MoveSpeed = 0;
    float CleanerMoveSpeed = 0;
    float RevenueBlast = 0;
    // A percentage on every office's draw of customers.
    float SpawnAddRatio = 0;
    std::string BgModel;

    // The technologies that unlock cleaning targets and each page of statistics.
    int CleanTargetPreTech = 0;
    int MarketStatsPreTech = 0;
    int PharmacyStatsPreTech = 0;
    int SalonStatsPreTech = 0;
    int ClinicStatsPreTech = 0;
    int BackerStatsPreTech = 0;
    int TrainingStatsPreTech = 0;
    int ReceptionStatsPreTech = 0;
    int CleanStatsPreTech = 0;

    // A vault refill is offered from so many stars, below that percentage of the capacity, so many times a day.
    int RefillVaultEnableStar = 0;
    int RefillVaultEnableRate = 0;
    int RefillLimit = 0;
    int RefillGem = 0;

    DESCRIBE(SimWorldInfo, (), WaitingTimeout, TalkDuration, WashDuration, DryDuration, PrepareDuration, MinDuration,
             RevenueBlast, BgModel, LoafingTime, RestDuration, SpawnAddRatio, CleanTargetPreTech, MarketStatsPreTech,
             PharmacyStatsPreTech, SalonStatsPreTech, ClinicStatsPreTech, BackerStatsPreTech, TrainingStatsPreTech,
             ReceptionStatsPreTech, CleanStatsPreTech, LoafingTimeout, MoveSpeed, CleanerMoveSpeed,
             ReceptionWaitingTimeout, RefillVaultEnableStar, RefillVaultEnableRate, RefillLimit, RefillGem)
};

struct SimWorldDataTable : DataTable<SimWorldInfo> {
    static constexpr char TableName[] = "SimWorld";

    const SimWorldInfo& GetInfo() const { return WorldInfo; }

    SimWorldInfo WorldInfo;
    DESCRIBE(SimWorldDataTable, (), WorldInfo)
};

}  // namespace game
