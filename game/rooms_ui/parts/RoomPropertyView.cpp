/*
 * Writes room properties as icon, name and value. PropertyList creates the rows and hands each one
 * a property; the row looks up its label, reads the value from the room and passes it to the
 * virtual Format, which lets a cube's row change the notation without repeating the rest.
 */
#include "game/rooms_ui/parts/RoomPropertyView.h"

#include "framework/localization/LocalizationManager.h"
#include "game/rooms_ui/parts/NumberText.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"

namespace game {

void RoomPropertyView::Show(const RoomData& room, RoomPropertyType property) {
    // Without a label the row keeps its own icon and is named by text 0.
    const auto label = SimWorldConst::RoomPropertyView(room.sectorType, property);
    if (label) _iconImg->sprite = LoadSprite(label->icon);
    if (_descTxt) _descTxt->SetText(GetText(label ? label->name : 0));
    // A property without a format leaves the value text as it was.
    if (const auto text = Format(property, room.GetRoomProperty(property))) _valueTxt->SetText(*text);
}

std::optional<std::string> RoomPropertyView::Format(RoomPropertyType property, float value) const {
    using enum RoomPropertyType;
    using NumberText::Fixed;
    // The sign and unit belong to the property: a ServeTime of 2.5 reads 2.50s, a WaitingTimeout
    // of 12.5 reads +12.50%, and a MoveSpeed of 5 reads +5.0%.
    switch (property) {
        case Capacity: return std::to_string(ToInt(value));
        case ServeTime: return Fixed(value, 2) + "s";
        case WaitingTimeout: return "+" + Fixed(value, 2) + "%";
        case Efficiency: return Fixed(value, 2);
        case Salary: return fmt::format("<color=#FF79B4>-{}</color>", ToInt(value));
        case MoveSpeed: return "+" + Fixed(value, 1) + "%";
        default: return std::nullopt;
    }
}

std::optional<std::string> CubePropertyView::Format(RoomPropertyType property, float value) const {
    // Only this property differs, as it skips the fixed two decimals; the others fall through to
    // the base form.
    if (property == RoomPropertyType::WaitingTimeout) return StringUtil::Format("+{0}%", value);
    return RoomPropertyView::Format(property, value);
}

void PropertyList::Show(const RoomData& room, std::span<const RoomPropertyType> properties) {
    while (_rows.size() < properties.size()) _rows.push_back(_row->Instantiate<RoomPropertyView>(&Node()));
    // Rows are reused by position, so another call with the same list updates them in place and
    // creates nothing.
    for (std::size_t index = 0; index < properties.size(); ++index) _rows[index]->Show(room, properties[index]);
}

}  // namespace game
