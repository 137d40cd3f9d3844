/*
 * Chooses a technology's background, icon and tint from its level and lock. Level 0 takes colour
 * 0, whose file name ends in "_dis"; "leafNode" with colour 3 would end in "leafNode3.png".
 */
#include "game/staff/technology/TechIconView.h"

namespace game {

std::string TechIconView::BackgroundAddress(std::string_view shape, int color) {
    return fmt::format("Assets/GameRes/UI/Atlas/Tech/{}{}.png", shape, color == 0 ? "_dis" : std::to_string(color));
}

void TechIconView::Show(const TechnologyInfo& tech, int level, bool locked) {
    _background->sprite = _assets.LoadAsset<Sprite>(BackgroundAddress(_shape, level == 0 ? 0 : tech.BgIndex));
    _icon->sprite = locked ? _lockIcon : _assets.LoadAsset<Sprite>(tech.Icon);
    _icon->grey = level == 0;
}

}  // namespace game
