// What is sold while each season runs.
#pragma once

#include <algorithm>
#include <array>

namespace game {

struct SeasonGift {
    // Null for a season without a gift.
    static const SeasonGift* Of(int seasonId);

    int seasonId;
    // The pass alone, and the pass with gems.
    std::array<int, 2> shopProductIds;
    const char* noticeIcon;
    const char* image;
};

inline constexpr SeasonGift SeasonGifts[] = {
    {1,
     {18, 27},
     "Assets/GameRes/Texture/Shop/season_pack_leo_entry.png",
     "Assets/GameRes/Texture/Shop/season_pack_leo.png"},
    {2,
     {19, 32},
     "Assets/GameRes/Texture/Shop/season_pack_fish_entry.png",
     "Assets/GameRes/Texture/Shop/season_pack_fish.png"},
};

inline const SeasonGift* SeasonGift::Of(int seasonId) {
    const auto found = std::ranges::find(SeasonGifts, seasonId, &SeasonGift::seasonId);
    return found != std::end(SeasonGifts) ? found : nullptr;
}

}  // namespace game
