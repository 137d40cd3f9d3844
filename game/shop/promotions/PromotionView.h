// The dialogs in which the promotions sell their products.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shop/views/ShopButton.h"
#include "platform/ui/Image.h"

namespace game {

struct SeasonGift;

struct PromotionViewData : UIArgs {
    explicit PromotionViewData(const GameShopData& data) : shopData(data) {}

    const GameShopData& shopData;
    // Seconds left.
    std::int64_t Countdown = 0;
    // Null for a gift pack.
    const SeasonGift* seasonGift = nullptr;
};

class PromotionView : public UIController {
public:
    // Purchase carries the product's id.
    enum class Events { Purchase, Close };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override { Route(button, {{"CloseBtn", Events::Close}}); }
    void OnCloseView() override { Post(Events::Close); }

    void RefreshTime(std::int64_t seconds);
    Vector3 GetGiftPosition() const { return _icon->Node().Position(); }

protected:
    // The player chooses one of them.
    std::vector<Ref<ShopButton>> _offers;
    Ref<Text> _time;
    Ref<Image> _icon;
    DESCRIBE(PromotionView, (), _offers, _time, _icon)

private:
    void OnBuy(int shopProductId);
};

class LimitedTimeGiftPackView : public PromotionView {
public:
    void OnShow() override;

private:
    // The product whose price is shown as the regular one; -1 for none.
    int _shopPackId = -1;
    OptionalRef<Text> _original;
    DESCRIBE(LimitedTimeGiftPackView, (PromotionView), _shopPackId, _original)
};

class SeasonGiftView : public PromotionView {
public:
    void OnShow() override;

private:
    DESCRIBE(SeasonGiftView, (PromotionView))
};

}  // namespace game
