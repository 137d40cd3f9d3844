// Paints a shape of a panel in the colour of the kind of room that the panel shows, and outlines the words on it to
// match.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"

namespace game {

class SectorTint : public PanelPart {
private:
    void OnEnable() override;

    Ref<Image> _shape;
    // By sector, from 1.
    std::vector<Color> _colors;
    // How much white is mixed in, at the bottom and at the top.
    float _wash = 0, _topWash = 0;
    DESCRIBE(SectorTint, (), _shape, _colors, _wash, _topWash)
};

}  // namespace game
