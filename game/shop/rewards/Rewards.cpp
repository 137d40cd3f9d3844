/*
 * Credits the player or the staff through their modules, then reports the same reward to GameTrack
 * with where it came from. The gallery gives its bonuses as whole percentages, which Bonus turns
 * into a share and BonusOn into whole units.
 */
#include "game/shop/rewards/Rewards.h"

#include "framework/ui/UIManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/staff/employees/EmployeeManager.h"

namespace game::Rewards {

RewardAnimationData FromScreen() { return RewardAnimationData::Create(Entry().UI().ScreenPosition()); }

void Give(ItemType item, int amount, std::string source, RewardAnimationData from) {
    Module<Player>()->EarnItem(item, amount, from);
    Module<GameTrack>()->ResourceTrack({.resType = item, .resSrouce = std::move(source), .quantity = amount});
}

Task<> GiveEmployee(int channel, std::string source) {
    const Ref<EmployeeManager> staff = Module<EmployeeManager>();
    const auto employee = staff->RecruitEmployee(channel);
    // Hired and reported before the view opens, so a caller that does not wait for the view has
    // still handed the employee over.
    staff->HireEmployee(employee);
    Module<GameTrack>()->EmployeeTrack({.resSrouce = std::move(source), .quality = employee->Quality});
    return staff->ShowObtainEmployeeView(employee);
}

void GiveForVideo(ItemType item, int amount, std::string page) {
    Module<Player>()->EarnItem(item, amount, FromScreen());
    Module<GameTrack>()->ResourceTrack(
        {.resType = item, .resSrouce = "ad", .quantity = amount, .adPage = std::move(page)});
}

float Bonus(GalleryAddon addon) { return static_cast<float>(Module<Gallery>()->GetAddonValue(addon)) / 100; }

// An addon value of 25 makes a share of 0.25; on a value of 5 that is 1.25, which gives 1.
int BonusOn(int value, GalleryAddon addon) { return ToInt(std::floor(Bonus(addon) * static_cast<float>(value))); }

}  // namespace game::Rewards
