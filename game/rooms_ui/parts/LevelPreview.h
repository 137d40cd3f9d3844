// The picture and the number of a room's present level, or of its next one.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"

namespace game {

class LevelPreview : public PanelPart {
public:
    void Show(const RoomData& room);

private:
    Ref<Image> _previewImg;
    OptionalRef<Text> _levelTxt;
    bool _next = false;
    DESCRIBE(LevelPreview, (), _previewImg, _levelTxt, _next)
};

}  // namespace game
