// The save record of the pets that the player owns.
#pragma once

#include <vector>

#include "framework/save/DataModel.h"
#include "game/Namespace.h"

namespace game {

struct GalleryModelInfo {
    int id = 0;
    int level = 0;
    // Of the current level's mission.
    int upgradeProgress = 0;
    bool claimReward = false;
    DESCRIBE(GalleryModelInfo, (), id, level, upgradeProgress, claimReward)
};

struct GalleryDataModel : DataModel<GalleryDataModel> {
    static constexpr int FirstCat = 6;
    static constexpr int FirstDog = 67;

    void DefaultInit() override { galleryModelInfo = {{.id = FirstCat}, {.id = FirstDog}}; }

    // In the order of collecting.
    std::vector<GalleryModelInfo> galleryModelInfo;
    DESCRIBE(GalleryDataModel, (), galleryModelInfo)
};

}  // namespace game
