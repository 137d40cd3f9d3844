// The only maker of NPCs, and the cache that they return to. What it hands out is parked until it is spawned.
// A request that the tables cannot meet is logged and gives null, for the caller to skip.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/service/npc/HUDFactory.h"
#include "game/service/npc/Npc.h"

namespace game {

class PuppetFactory;

class NpcManager : public Object, public INpcReferencePool {
public:
    // Whether the player's gallery holds the pet of that puppet id.
    using OwnsPet = Delegate<bool(int)>;

    // The block must outlive the manager.
    NpcManager(AssetBlock& assetBlock, OwnsPet ownsPet);
    NpcManager(const NpcManager&) = delete;
    ~NpcManager() override;

    // Await it before asking for any NPC.
    Task<> Preload();

    // Id 0 is a random puppet of that type, and 400 + n a random one whose `Genders` is n. Random pets are owned ones.
    Npc* GetNpc(PuppetType type, int puppetId);
    // An employee in the work wear of that sector.
    Npc* GetNpc(int employeeId, SectorType sector);
    // A customer with its pet as `Follower`. SimWorldConst has the ids for no pet and for the seasons' animals.
    Npc* GetCustomer(int customerId, int petId);

    const PuppetInfo* RandomPuppetConfig(PuppetType type, std::optional<int> genders = std::nullopt) const;
    // Null for an unknown id, without complaint.
    const PuppetInfo* GetPuppetConfig(int puppetId) const;

    void RecycleNpc(Npc& npc) override;

    // Every NPC that was made, in the world or not.
    const std::vector<std::unique_ptr<Npc>>& All() const { return _npcs; }
    // Those that are handed out.
    int LiveCount() const { return static_cast<int>(_npcs.size() - _cache.size()); }

private:
    Npc* TakeCached(PuppetType type, int id, SectorType department);
    Npc* Make(Ref<PuppetEntity> puppet, PuppetType type, int id, SectorType department);

    OwnsPet _ownsPet;
    const PuppetDataTable& _puppetDataTable;
    Ref<PuppetFactory> _puppetFactory;
    HUDFactory _hudFactory;
    std::vector<std::unique_ptr<Npc>> _npcs;
    // In the order in which they came back.
    std::vector<Npc*> _cache;
};

}  // namespace game
