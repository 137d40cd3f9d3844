/*
 * Keeps the world's bonuses in step with the gifts in the cells. The constructor sizes the cells
 * first and then applies the bonus of each owned gift found in them. After that ToggleGift changes
 * one gift at a time.
 */
#include "game/goals/story/StoryGiftManager.h"

#include <algorithm>

#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

void ApplyAddon(const StoryGiftInfo& gift, bool placed) {
    const auto value = static_cast<float>(gift.AddonValue);
    // The old value comes before the new: a gift worth 5 goes from 0 to 5 when placed and from 5
    // to 0 when taken out.
    const UpdateAddonArg change{gift.AddonType, placed ? 0 : value, placed ? value : 0};
    Module<SimWorld>()->UpdateAddonType({&change, 1});
}

}  // namespace

StoryGiftManager::StoryGiftManager(const StoryData& data) : _storyData(data) {
    ResizeActiveCells();
    const auto owned = data.GetGifts();
    for (int& cell : data.Model().ActiveStoryGifts) {
        if (const auto gift = std::ranges::find(owned, cell, &StoryGiftInfo::ID); gift != owned.end()) {
            ApplyAddon(**gift, true);
            data.SaveData();
        } else {
            // The gift of a story that has left the tables could never be taken out.
            cell = StorylineModel::EmptyCell;
        }
    }
}

void StoryGiftManager::ToggleGift(int giftId) {
    StorylineModel& model = _storyData.Model();
    const StoryGiftInfo* gift = _storyData.GetGift(giftId);
    const bool placing = model.FindCell(giftId) == StorylineModel::NoCell;
    // NoCell stands both for taking a gift out and for finding no empty cell, so the bonus and the
    // save wait for SetActiveGift to report a change.
    const int index = placing ? model.FindCell(StorylineModel::EmptyCell) : StorylineModel::NoCell;
    if (!gift || !model.SetActiveGift(index, giftId)) return;
    ApplyAddon(*gift, placing);
    _storyData.SaveData();
}

void StoryGiftManager::ResizeActiveCells() {
    _storyData.Model().SetGiftCellCount(GiftBaseCellCount +
                                        Module<TechnologyTree>()->GetTechnologyValue(TechnologyId::GiftCells));
}

}  // namespace game
