/*
 * Draws employees and their add-ons from runtime info. EmployeeCard::Show fills the card and makes
 * one property line per add-on, and parts that a layout left unbound are skipped. The serial that
 * Show stores is what StaffItemView reports when it is tapped.
 */
#include "game/staff/employees/views/EmployeeCard.h"

#include <algorithm>

#include "framework/localization/LocalizationManager.h"
#include "framework/util/UnitConversion.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

constexpr int SalaryText = 100004;
constexpr int NoWorkplaceText = 350001;

}  // namespace

void QualityTint::Apply(SceneObject& root, int quality) {
    // A quality outside Common to Epic takes the nearer end, so the index runs from 0 to Epic -
    // Common. Each tint needs a colour for every step of that range, since at() throws past the
    // end.
    const int index = std::clamp(quality, QualityType::Common, QualityType::Epic) - QualityType::Common;
    for (const Ref<QualityTint>& tint : root.GetComponentsInChildren<QualityTint>(Include::Inactive)) {
        tint->Node().GetComponent<Graphic>()->color = tint->_colors.at(index);
    }
}

void EmployeePropertyView::Show(const EmployeeAddonRuntimeInfo& addon) {
    QualityTint::Apply(Node(), addon.Quality);
    _icon->sprite = Assets::Load<Sprite>(addon.Icon);
    if (_value) _value->SetText(addon.Value);
    if (_addonName) _addonName->SetText(GetText(addon.Name));
    if (_qualityName) _qualityName->SetText(GetText(SimWorldConst::QualityName(addon.Quality)));
    if (_description) _description->SetText(GetText(addon.Description));
}

void EmployeeCard::Show(const EmployeeRuntimeInfo& employee, std::optional<int> salary) {
    _serial = employee.Serial;
    // Clears the lines of an earlier call, which would otherwise pile up.
    _properties->DestroyChildren();
    // Comes before the add-on lines are made: it tints everything below the card, and each line
    // then sets the colour of its own quality, which a later call here would overwrite.
    QualityTint::Apply(Node(), employee.Quality);
    _avatar->sprite = Assets::Load<Sprite>(employee.Avatar);
    _body->sprite = Assets::Load<Sprite>(employee.BodyImage);
    _name->SetText(GetText(employee.Name));
    _qualityName->SetText(GetText(SimWorldConst::QualityName(employee.Quality)));
    ShowSalary(UnitConversion::Convert(salary.value_or(employee.Cost)));
    if (_workplace) _workplace->SetText(GetText(employee.RoomId != 0 ? employee.RoomName : NoWorkplaceText));

    for (const EmployeeAddonRuntimeInfo& addon : employee.Addons) {
        const auto line = _property->Instantiate<EmployeePropertyView>(_properties);
        line->Show(addon);
        if (const auto button = line->Node().GetComponent<ButtonObject>()) {
            // The add-on is captured by copy, because the loop's reference points into the
            // caller's employee, which may be gone by the time of a tap.
            button->AddListener({this, [this, addon] { PropertyCallback(addon); }});
        }
    }
}

void EmployeeCard::ShowSalary(const std::string& amount) {
    if (_salary) _salary->SetText(GetText(SalaryText, amount));
}

void StaffItemView::Awake() {
    // Serial() is read at the tap, so the listener added once here follows whichever employee was
    // shown last.
    Node().GetComponent<ButtonObject>()->AddListener({this, [this] { Click(Serial()); }});
}

void FireRewardView::Show(int quality) {
    const int tokens = SimWorldConst::Quality2Token(quality);
    Node().SetActive(tokens > 0);
    _getToken->SetText(fmt::format("+{}", tokens));
}

}  // namespace game
