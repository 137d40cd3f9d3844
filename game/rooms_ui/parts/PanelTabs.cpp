/*
 * Keeps pages, title colours and the tap callback in step with the selected tab.
 */
#include "game/rooms_ui/parts/PanelTabs.h"

#include "game/shell/module/Sounds.h"

namespace game {

void PanelTabs::Open(int tab, Action tapped) {
    _tapped = std::move(tapped);
    _tabController->AddChangeListener({this, &PanelTabs::OnSelectTab});
    _tabController->SetDefaultButton(tab);
    // Called directly with click false, so the first page appears without the sound or the
    // callback.
    OnSelectTab(tab, false);
}

void PanelTabs::OnSelectTab(int tab, bool click) {
    // Tab ids start at 1, pages and titles at 0: tab 2 shows page 1.
    _pages->SetObject(tab - 1);
    for (int index = 0; index < std::ssize(_switchTitle); ++index)
        _switchTitle[index]->color = index == tab - 1 ? _selectedColor : _unSelectColor;
    if (!click) return;
    PlayUISound("ui_switch_select");
    _tapped();
}

}  // namespace game
