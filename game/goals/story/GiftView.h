// The story window's page of gifts: the cells, and a switch for each gift that is owned.
#pragma once

#include <map>

#include "game/goals/story/StoryPage.h"
#include "game/shell/widgets/SwitchButton.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

// A gift's card, here and in a chat; only here does it have the switch.
struct GiftItem : Component {
    void SetViewData(const StoryGiftInfo& gift, Asset<Sprite> picture);

    Ref<Image> icon;
    Ref<Text> name, desc, effectDesc;
    OptionalRef<SwitchButton> switchButton;
    DESCRIBE(GiftItem, (), icon, name, desc, effectDesc, switchButton)
};

struct GiftGrid : Component {
    Ref<Image> Icon;
    DESCRIBE(GiftGrid, (), Icon)
};

class GiftView : public StoryPage {
public:
    static constexpr int MaxCells = 6;

    Delegate<void(int giftId)> ChangeGiftStatus;

    void RefreshView();

private:
    void RefreshCells();
    void AddGift(const StoryGiftInfo& gift, SwitchStatus status);

    std::vector<Ref<GiftGrid>> _giftCells;
    Ref<SceneObject> _content, _noGifts;
    Ref<Text> _giftStatus;
    Asset<Template> _row;
    DESCRIBE(GiftView, (), _giftCells, _content, _noGifts, _giftStatus, _row)

    std::map<int, Ref<GiftItem>> _items;
};

}  // namespace game
