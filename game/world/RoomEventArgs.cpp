#include "game/world/RoomEventArgs.h"

#include "framework/pool/ReferencePool.h"
#include "game/world/SimWorldData.h"

namespace game {

// Takes the world from the room itself, so the two references handed to a panel belong together.
std::shared_ptr<RoomViewData> RoomViewData::Create(RoomData& room, int etc) {
    auto data = Spawn<RoomViewData>();
    data->roomData = &room;
    data->simWorldData = &room.World();
    data->etc = etc;
    return data;
}

}  // namespace game
