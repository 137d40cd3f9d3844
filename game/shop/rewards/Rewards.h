// What the reward features share: handing a reward over, and the pet gallery's bonuses on it.
#pragma once

#include "game/goals/gallery/Gallery.h"
#include "game/shell/player/ItemType.h"
#include "game/shell/player/RewardAnimationData.h"

namespace game::Rewards {

// A fly-in from the middle of the screen.
RewardAnimationData FromScreen();

// These two report to analytics under that source.
void Give(ItemType item, int amount, std::string source, RewardAnimationData from = FromScreen());
// Recruits on that channel, hires, and ends when the newcomer's view has opened.
Task<> GiveEmployee(int channel, std::string source);
// What the video of that placement has earned.
void GiveForVideo(ItemType item, int amount, std::string page);

// A bonus that is a percentage, as a share of 1.
float Bonus(GalleryAddon addon);
// That share of the value, rounded down.
int BonusOn(int value, GalleryAddon addon);

}  // namespace game::Rewards
