/*
 * Sells a row of slots one after another through a single button. SetCount picks the product for
 * the next slot and redraws the row. It must run before SetData, which takes the price and the
 * sold-out state from it.
 */
#include "game/shop/views/ShopArrayButton.h"

#include "framework/localization/LocalizationManager.h"
#include "game/shop/GameShopData.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace game {

void ShopArrayButton::SetCount(int count) {
    // The first call has no earlier count, so nothing is celebrated. Going from 1 to 3 celebrates
    // slots 1 and 2.
    const int shownBefore = _count.value_or(count);
    _count = count;
    const int lastRung = std::ssize(_shopProductIds) - 1;
    // Counts of 0 and 1 both give the first product.
    SetShopProductId(_shopProductIds[std::clamp(count - 1, 0, lastRung)]);
    _info->SetText(GetText(_infoFormat, count));
    _info->Node().SetActive(count < std::ssize(_slots));

    for (int i = 0; i < std::ssize(_slots); ++i) {
        SceneObject& slot = *_slots[i];
        slot.Find("unlocked")->SetActive(i < count);
        slot.Find("locked")->SetActive(i == count);
        slot.Find("waitUnlock")->SetActive(i > count);
        slot.Find("Desc")->GetComponent<Text>()->color = i < count ? Color() : _lockedColor;
        if (i >= shownBefore && i < count) Celebrate(*slot.Find("unlocked")->GetComponent<Animator>());
    }
}

void ShopArrayButton::SetData(const GameShopData& shopData, Callback callback) {
    const bool complete = _count > std::ssize(_shopProductIds);
    ShopButton::SetData(shopData.GetPriceStr(ShopProductId()), complete, std::move(callback));
}

}  // namespace game
