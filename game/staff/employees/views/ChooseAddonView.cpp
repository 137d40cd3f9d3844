/*
 * Shows the add-ons on offer and remembers which one is picked. OnShow builds one tappable entry
 * per add-on, in list order. Select keeps the picked position in _index, and the ok button later
 * posts that index with its event.
 */
#include "game/staff/employees/views/ChooseAddonView.h"

#include "framework/util/UnitConversion.h"
#include "game/shell/module/Sounds.h"

namespace game {
namespace {

constexpr int CostText = 100005;

}  // namespace

void ChooseAddonView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<ChooseAddonViewData>();
    SetText(_oldCost, CostText, UnitConversion::Convert(data.OldCost));
    SetText(_newCost, CostText, UnitConversion::Convert(data.NewCost));
    for (int i = 0; i < std::ssize(data.NewAddons); ++i) {
        const auto offer = _offer->Instantiate<EmployeePropertyView>(_offers);
        offer->Show(data.NewAddons[i]);
        offer->Node().SetName(fmt::format("offer_{}", i));
        // Each listener holds its own copy of i, so a tap selects the entry that it was added for.
        offer->Node().GetComponent<ButtonObject>()->AddListener({this, [this, i] { Select(i); }});
    }
    Select(0);
}

void ChooseAddonView::OnClickEvent(std::string_view button) {
    if (button == "ok_btn") PlayUISound("level_up");
    Route(button, {{"close_btn", Events::Close}, {"ok_btn", Events::SelectAddon, _index}});
}

void ChooseAddonView::Select(int index) {
    _index = index;
    // Offer i is matched to child i, so the entries have to be the container's only children and
    // stay in list order.
    for (int i = 0; i < _offers->ChildCount(); ++i) _offers->Child(i).Find("selected")->SetActive(i == index);
}

}  // namespace game
