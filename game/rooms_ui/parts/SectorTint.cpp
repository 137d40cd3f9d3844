/*
 * Colours a shape and its texts each time it is enabled, so the RoomView above must already know
 * its room.
 */
#include "game/rooms_ui/parts/SectorTint.h"

#include "game/rooms_ui/panels/RoomView.h"

namespace game {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr float OutlineShade = 0.4f;

}  // namespace

void SectorTint::OnEnable() {
    const SectorType sector = Node().GetComponentInParent<RoomView>()->ShownRoom().sectorType;
    // Sector 1 takes the first colour; at() throws for a sector without one.
    const Color color = _colors.at(static_cast<int>(sector) - 1);
    _shape->color = Lerp(color, White, _wash);
    _shape->topColor = Lerp(color, White, _topWash);
    // A colour channel of 0.5 becomes 0.3 in the outline.
    for (const Ref<Text>& text : _shape->Node().GetComponentsInChildren<Text>())
        text->outlineColor = Lerp(color, Black, OutlineShade);
}

}  // namespace game
