// The computed properties of a department or a cube, one small row each.
#pragma once

#include <span>

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/world/WorldTypes.h"

namespace game {

class RoomPropertyView : public PanelPart {
public:
    void Show(const RoomData& room, RoomPropertyType property);

protected:
    // None for a property that has no row.
    virtual std::optional<std::string> Format(RoomPropertyType property, float value) const;

private:
    Ref<Image> _iconImg;
    OptionalRef<Text> _descTxt;
    Ref<Text> _valueTxt;
    DESCRIBE(RoomPropertyView, (), _iconImg, _descTxt, _valueTxt)
};

// The short form, inside a cube's row.
class CubePropertyView : public RoomPropertyView {
    std::optional<std::string> Format(RoomPropertyType property, float value) const override;

    DESCRIBE(CubePropertyView, (RoomPropertyView))
};

// Makes the rows, as its children, when it is first shown.
class PropertyList : public PanelPart {
public:
    void Show(const RoomData& room, std::span<const RoomPropertyType> properties);

private:
    Asset<Template> _row;
    DESCRIBE(PropertyList, (), _row)

    std::vector<Ref<RoomPropertyView>> _rows;
};

}  // namespace game
