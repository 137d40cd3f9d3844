// The pets that can be collected, and the kinds of bonus that they carry.
#pragma once

#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/world/WorldTypes.h"

namespace game {

// Each is a whole percentage, but for the two "GemAdd" kinds, which are gems. The table carries these as numbers.
enum class GalleryAddon {
    None,
    GoblinRevenueAddRatio,
    GoblinCDSubRatio,
    FeverRevenueAddRatio,
    FeverDurationAddRatio,
    FeverSpeedAddRatio,
    ReservationRevenueAddRatio,
    ReservationLikeRateAddRatio,
    ReservationGemAdd,
    RouletteCDSub,
    RouletteGemSub,
    ExtraGemCDSub,
    ExtraGemAdd,
    ExtraCashRevenueAddRatio,
    OfflineRevenueAddRatio,
    AdBoostDurationAddRatio,
    GachaCDSub,
};

struct GalleryInfo {
    static constexpr int MaxLevel = 4;

    // Also the id of the pet's puppet.
    int id = 0;
    int name = 0;
    int category = 0;
    std::string avatar, previewPrefab;
    int requireStar = 0;
    GalleryAddon addonType = GalleryAddon::None;
    int addonDescription = 0;
    // The format of a bonus value, such as "+{0}%".
    std::string addonSymbol;
    // By level: a line about the pet, its bonus, and the gems that reach that level.
    std::vector<int> description, addonValue, upgradeCost;
    // By level, but for the last: the sector whose services count, how many it takes, the text, and the tokens paid.
    std::vector<SectorType> missionType;
    std::vector<int> missionTarget, missionDescription, missionReward;

    DESCRIBE(GalleryInfo, (), id, name, category, avatar, previewPrefab, description, addonType, addonValue,
             addonDescription, addonSymbol, requireStar, missionType, missionTarget, missionDescription, missionReward,
             upgradeCost)
};

struct GalleryDataTable : DataTable<GalleryInfo> {
    static constexpr char TableName[] = "Gallery";

    // In the order of display.
    std::vector<GalleryInfo> GalleryInfos;
    DESCRIBE(GalleryDataTable, (), GalleryInfos)
};

}  // namespace game
