#include "game/service/strategies/StrategyBase.h"

#include "game/world/Room.h"
#include "game/world/SimWorld.h"

namespace game {

std::unique_ptr<StrategyBase> StrategyBase::Create(SectorType /*sector*/) { return nullptr; }

void StrategyBase::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    _room = &room;
    _roomData = &room.Data();
    _npcMgr = &room.World().NpcMgr();
    _simWorldData = &room.World().Data();
    _spikeDataTable = &spikeDataTable;
    _spikePrefix = std::move(spikePrefix);
}

}  // namespace game
