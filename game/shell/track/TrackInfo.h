// What features tell analytics. Name only the fields that apply:
//
//   Module<GameTrack>()->ResourceTrack({.resType = ItemType::Gem, .resSrouce = "task", .quantity = 5});
#pragma once

#include <string>

#include "game/shell/player/ItemType.h"

namespace game {

enum class ResourceTrackType { Earn, Consume };

struct AdTrackInfo {
    std::string page;
    std::string platform;
    std::string status;
};

struct GuideTrackInfo {
    int guideId = 0;
    std::string eventType;
};

// The type of upgrade decides what is sent: a room sends its level as rank, an addon sends its id
// and its level as lv.
struct LevelUpTrackInfo {
    static constexpr int RoomUp = 1;
    static constexpr int AddonUp = 2;

    int roomId = 0;
    int addonId = 0;
    int upType = RoomUp;
    int level = 0;
};

struct TechUpTrackInfo {
    // Looks up the token ladder as well as naming the technology in the event.
    int techId = 0;
    int level = 0;
};

struct ResourceTrackInfo {
    ResourceTrackType trackType = ResourceTrackType::Earn;
    ItemType resType = ItemType::Cash;
    // The values "ad" and "purchase" also switch on adPage and shopDescription below, which are
    // otherwise not sent.
    std::string resSrouce;
    int quantity = 0;
    std::string adPage;
    std::string shopDescription;
    // 0 means no room.
    int roomId = 0;
    std::string petID;
};

struct SkillTrackInfo {
    std::string resSrouce;
    int skillId = 0;
    int quantity = 0;
};

struct EmployeeTrackInfo {
    ResourceTrackType trackType = ResourceTrackType::Earn;
    std::string resSrouce;
    // 2 is rare and 3 is epic; other values are sent as common.
    int quality = 0;
};

struct PurchaseTrackInfo {
    // Also the index into the table of product tokens.
    int shopId = 0;
    std::string status;  // "success", "failed" or "quit"
    // Without it, a success sends only the product token.
    bool iap = false;
    double price = 0;
    std::string currency;
    std::string orderId;
    bool debugOrder = false;
    int currentCost = 0;  // US cents
    std::string shopDescription;
};

}  // namespace game
