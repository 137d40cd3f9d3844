// The news that modules tell each other. `Create` takes the fields in order:
//
//   FireModuleEvent(UpgradeAddonEvent::Create(roomId, addonId));
#pragma once

#include <cstdint>
#include <vector>

#include "framework/events/BaseEventArgs.h"
#include "game/Namespace.h"

namespace game {

// A room was built or reached its next level.
struct BuildingConstructionCompletedEvent : EventArgs<BuildingConstructionCompletedEvent> {
    int RoomId = 0;
};

// Every module closes its popups.
struct CloseDialogEventArgs : EventArgs<CloseDialogEventArgs> {};

// A good moment to ask for a rating.
struct CommentDirtyEventArgs : EventArgs<CommentDirtyEventArgs> {};

struct PetCompleteMissionEventArgs : EventArgs<PetCompleteMissionEventArgs> {
    int PetId = 0;
};

// An order of the shop was paid.
struct PurchaseEventArgs : EventArgs<PurchaseEventArgs> {
    int ShopProductId = 0;
};

struct ReservationCompletedEvent : EventArgs<ReservationCompletedEvent> {
    std::uint32_t ReservationSerial = 0;
};

// The player is back after an absence, and the offline view has opened.
struct ReturnToGame : EventArgs<ReturnToGame> {};

struct SkillTriggerEvent : EventArgs<SkillTriggerEvent> {
    int SkillId = 0;
};

// A technology reached a new level.
struct TechnologyActiveEvent : EventArgs<TechnologyActiveEvent> {
    int TechId = 0;
};

// These technologies, never none, have become available or changed.
struct TechStatusUpdateEvent : EventArgs<TechStatusUpdateEvent> {
    std::vector<int> Techs;
};

// The research slots changed.
struct UpdateTechnologyIncubatorEvent : EventArgs<UpdateTechnologyIncubatorEvent> {
    int IncubatorCount = 0;
    int IdleIncubatorCount = 0;
};

// The builders changed.
struct UpdateUpgradingToolsEvent : EventArgs<UpdateUpgradingToolsEvent> {
    int ToolsCount = 0;
    int IdleToolsCount = 0;
};

struct UpgradeAddonEvent : EventArgs<UpgradeAddonEvent> {
    int RoomId = 0;
    int AddonId = 0;
};

// The vault holds another amount of cash.
struct UpgradeCoinLimitEvent : EventArgs<UpgradeCoinLimitEvent> {
    std::int64_t CoinLimit = 0;
};

}  // namespace game
