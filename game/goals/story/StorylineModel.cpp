/*
 * Finds stories and gifts by linear search, and makes a story's progress the first time it is
 * asked for.
 */
#include "game/goals/story/StorylineModel.h"

#include <algorithm>

namespace game {

StoryProgress StorylineModel::GetStorylineModelInfo(int storyId) {
    const auto found = std::ranges::find(StorylineModelInfos, storyId, &StorylineModelInfo::StoryID);
    if (found != StorylineModelInfos.end()) return *found;
    return StorylineModelInfos.emplace_back(
        std::make_shared<StorylineModelInfo>(StorylineModelInfo{.StoryID = storyId}));
}

void StorylineModel::SetGiftCellCount(int count) {
    if (count > std::ssize(ActiveStoryGifts)) ActiveStoryGifts.resize(count, EmptyCell);
}

// Asked for EmptyCell, it gives the first free cell.
int StorylineModel::FindCell(int gift) const {
    const auto found = std::ranges::find(ActiveStoryGifts, gift);
    return found == ActiveStoryGifts.end() ? NoCell : static_cast<int>(found - ActiveStoryGifts.begin());
}

// From cells {7, 0}, the call (1, 9) gives {7, 9}, and (-1, 7) then gives {0, 9}. Placing into a
// taken cell changes nothing and returns false, as does removing a gift that no cell holds.
bool StorylineModel::SetActiveGift(int index, int gift) {
    const bool placing = index >= 0 && index < std::ssize(ActiveStoryGifts);
    const int cell = placing ? index : FindCell(gift);
    if (cell == NoCell || (placing && ActiveStoryGifts[cell] != EmptyCell)) return false;
    ActiveStoryGifts[cell] = placing ? gift : EmptyCell;
    return true;
}

}  // namespace game
