/*
 * Turns a room's add-on share and its bonus lists into a filled bar and marks: the bar decides
 * which marks have something to show, and each of those reads its own threshold and reward.
 */
#include "game/rooms_ui/parts/MilestoneBar.h"

#include "game/shop/gembank/GemBank.h"
#include "game/world/RoomData.h"

namespace game {

void MilestoneMark::Show(const RoomData& room, int index) {
    const int state = room.GetTotalAddonAmount() >= RoomData::Milestones.at(index) ? 0 : 1;
    _star->SetTexture(state);
    _milestone->SetObject(state);

    const ItemType item = room.GetBonusTypes()[index];
    const int amount = room.GetBonusNumbers()[index];
    // The extra applies to gems alone, while GemBank is enabled: 5 gems with 2 extra read 5(2).
    const int extra = item == ItemType::Gem && Module<GemBank>()->Enable() ? room.GetAddonGroupExtraGem() : 0;
    _bonusIcon->sprite = LoadSprite(GameItem::TypeIcon(item));
    _bonusText->SetText(extra > 0 ? fmt::format("{}<color=#6DB1DD>({})</color>", amount, extra)
                                  : std::to_string(amount));
}

void MilestoneBar::Show(const RoomData& room) {
    _curLevelTxt->SetText(std::to_string(room.GetLevel()));
    _amountProgressBar->fillAmount = room.GetTotalAddonAmount();
    for (int index = 0; index < std::ssize(_marks); ++index) {
        // A mark beyond the bonus types is hidden. GetBonusNumbers must be as long, since its
        // length is not checked.
        const bool isPaid = index < std::ssize(room.GetBonusTypes());
        _marks[index]->Node().SetActive(isPaid);
        if (isPaid) _marks[index]->Show(room, index);
    }
}

}  // namespace game
