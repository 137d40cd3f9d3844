// A bar of tabs, with the ids 1, 2…, that shows one page of its panel at a time.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/shell/widgets/StatusButtonController.h"
#include "game/shell/widgets/SwitchObject.h"

namespace game {

class PanelTabs : public PanelPart {
public:
    // Selects that tab in silence. `tapped` hears of the player's own choices.
    void Open(int tab, Action tapped = {});

private:
    void OnSelectTab(int tab, bool click);

    Ref<StatusButtonController> _tabController;
    Ref<SwitchObject> _pages;
    std::vector<Ref<Text>> _switchTitle;
    Color _selectedColor, _unSelectColor;
    DESCRIBE(PanelTabs, (), _tabController, _pages, _switchTitle, _selectedColor, _unSelectColor)

    Action _tapped;
};

}  // namespace game
