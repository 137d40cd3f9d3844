// The gift cells. A gift raises its add-on in the world for as long as it sits in one.
#pragma once

#include "game/goals/story/StoryData.h"

namespace game {

class StoryGiftManager {
public:
    // Research adds to these.
    static constexpr int GiftBaseCellCount = 2;

    // Applies the placed gifts, since the world does not save its add-ons.
    explicit StoryGiftManager(const StoryData& data);

    // Takes a placed gift out, or puts another into the first empty cell if there is one.
    void ToggleGift(int giftId);
    void ResizeActiveCells();

private:
    const StoryData& _storyData;
};

}  // namespace game
