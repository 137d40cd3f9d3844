// The builder's step for "Room", "RoomAddon" and "RoomAddonGroup", which it derives from the tuning in
// content/world/rooms.json and from the floor plan.
#pragma once

#include "tools/content/ContentBuilder.h"

namespace tools {

void BuildRoomTables(const ContentFolders& folders);

}  // namespace tools
