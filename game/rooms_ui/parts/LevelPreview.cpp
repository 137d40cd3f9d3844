/*
 * Picks a room's level picture and, where the prefab has a text for it, the level number.
 */
#include "game/rooms_ui/parts/LevelPreview.h"

#include "framework/localization/LocalizationManager.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"

namespace game {

void LevelPreview::Show(const RoomData& room) {
    // Levels start at 1 but pictures at 0, so an unbuilt room at level 0 shows level 1, and the
    // next level stops at MaxLevel.
    const int level = std::clamp(room.GetLevel() + (_next ? 1 : 0), 1, room.Info().MaxLevel);
    _previewImg->sprite = LoadSprite(room.Info().PreviewIcon.at(level - 1));
    if (_levelTxt) _levelTxt->SetText(GetText(SimWorldConst::StrLevel, level));
}

}  // namespace game
