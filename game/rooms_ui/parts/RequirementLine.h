// What a room still needs before its next level: stars, else another room, else a technology.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/world/RoomEventArgs.h"

namespace game {

class RequirementLine : public PanelPart {
public:
    // False, and hidden, when nothing is missing or the work has begun.
    bool Show(const RoomData& room);
    // Where the jump button leads, as last shown.
    const RoomRequireEventArg& Missing() const { return _missing; }

private:
    Ref<Text> _requireTxt;
    Ref<SceneObject> _solveBtn;
    DESCRIBE(RequirementLine, (), _requireTxt, _solveBtn)

    RoomRequireEventArg _missing;
};

}  // namespace game
