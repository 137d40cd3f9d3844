/*
 * Hands out NPCs by puppet or employee id, reusing a parked one before it builds another. A
 * request is first settled to one table row or employee; then TakeCached looks for an NPC of the
 * same type, id and department, and Make builds one if there is none. `_npcs` owns what was made,
 * while `_cache` only points to those that RecycleNpc has taken back. An NPC is therefore never
 * destroyed when it is recycled.
 */
#include "game/service/npc/NpcManager.h"

#include <algorithm>

#include "framework/tables/DataTableManager.h"
#include "framework/util/RandomUtil.h"
#include "game/service/npc/PuppetFactory.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

// Ids above this ask for a random puppet of one gender.
constexpr int LastPuppetId = 400;

}  // namespace

// The display factory hangs its node under the puppet factory's, so `_puppetFactory` must stay
// declared before `_hudFactory`.
NpcManager::NpcManager(AssetBlock& assetBlock, OwnsPet ownsPet)
    : _ownsPet(std::move(ownsPet)),
      _puppetDataTable(Table<PuppetDataTable>(PuppetDataTable::TableName)),
      _puppetFactory(PuppetFactory::CreateFactory(assetBlock)),
      _hudFactory(assetBlock, SceneObject::Create("Displays", &_puppetFactory->Node())) {}

NpcManager::~NpcManager() {
    if (_puppetFactory) _puppetFactory->Node().Destroy();
}

Task<> NpcManager::Preload() {
    co_await _puppetFactory->Preload(_puppetDataTable.PuppetInfos);
    co_await _hudFactory.Preload();
}

Npc* NpcManager::GetNpc(PuppetType type, int puppetId) {
    const PuppetInfo* row = nullptr;
    // For a pet, 0 draws any owned one and 402 an owned one with Genders 2, while 400 itself is
    // still looked up as an exact id. An exact id skips the tests of category and ownership that a
    // draw makes, and the NPC gets the caller's type.
    if (puppetId == 0) {
        row = RandomPuppetConfig(type);
    } else if (puppetId > LastPuppetId) {
        row = RandomPuppetConfig(type, puppetId - LastPuppetId);
    } else if (row = GetPuppetConfig(puppetId); !row) {
        Log::Error("There is no puppet {}", puppetId);
    }
    if (!row) return nullptr;
    // Looks for the id of the row that was drawn, not the requested one, so that random requests
    // can reuse parked NPCs too.
    if (Npc* cached = TakeCached(type, row->PuppetID, SectorType::Null)) return cached;
    return Make(_puppetFactory->CreatePuppet(*row), type, row->PuppetID, SectorType::Null);
}

Npc* NpcManager::GetNpc(int employeeId, SectorType sector) {
    if (Npc* cached = TakeCached(PuppetType::Employee, employeeId, sector)) return cached;
    return Make(_puppetFactory->CreatePuppet(employeeId, sector), PuppetType::Employee, employeeId, sector);
}

Npc* NpcManager::GetCustomer(int customerId, int petId) {
    Npc* const customer = GetNpc(PuppetType::Customer, customerId);
    // Without a customer, return before a pet is taken from the cache, or the pet would count as
    // handed out with nobody to recycle it.
    if (!customer || petId == SimWorldConst::NoPetId) return customer;
    // The seasons' animals are drawn by type alone, with puppet id 0; any other pet id is a puppet
    // id or a request for a random pet.
    customer->Follower = petId == SimWorldConst::LeoId    ? GetNpc(PuppetType::Leo, 0)
                         : petId == SimWorldConst::FishId ? GetNpc(PuppetType::Fish, 0)
                                                          : GetNpc(PuppetType::Pet, petId);
    if (customer->Follower) return customer;
    // No room could serve a customer whose pet is missing.
    customer->DeSpawn();
    return nullptr;
}

const PuppetInfo* NpcManager::RandomPuppetConfig(PuppetType type, std::optional<int> genders) const {
    std::vector<const PuppetInfo*> candidates;
    for (const PuppetInfo& row : _puppetDataTable.PuppetInfos) {
        // Without `genders` each row of the category qualifies. Ownership is asked for pets only.
        if (row.Category != type || (genders && row.Genders != genders)) continue;
        if (type != PuppetType::Pet || _ownsPet(row.PuppetID)) candidates.push_back(&row);
    }
    if (!candidates.empty()) return RandomUtil::Pick(candidates);
    Log::Error("There is no puppet of category {} to draw", static_cast<int>(type));
    return nullptr;
}

const PuppetInfo* NpcManager::GetPuppetConfig(int puppetId) const {
    const auto found = std::ranges::find(_puppetDataTable.PuppetInfos, puppetId, &PuppetInfo::PuppetID);
    return found == _puppetDataTable.PuppetInfos.end() ? nullptr : &*found;
}

void NpcManager::RecycleNpc(Npc& npc) {
    // Listed twice, one NPC would be handed to two rooms.
    if (std::ranges::find(_cache, &npc) == _cache.end()) _cache.push_back(&npc);
}

Npc* NpcManager::TakeCached(PuppetType type, int id, SectorType department) {
    // The search starts with the NPC that has been parked longest. The department is compared
    // because an employee's puppet is dressed for one sector and cannot serve another.
    const auto found = std::ranges::find_if(_cache, [&](const Npc* npc) {
        return npc->PuppetType == type && npc->ID == id && npc->Department == department;
    });
    if (found == _cache.end()) return nullptr;
    Npc* const npc = *found;
    _cache.erase(found);
    return npc;
}

Npc* NpcManager::Make(Ref<PuppetEntity> puppet, PuppetType type, int id, SectorType department) {
    if (!puppet) return nullptr;
    // Each NPC has its own allocation, so pointers to it stay good when the vector grows.
    Npc& npc = *_npcs.emplace_back(std::make_unique<Npc>(*puppet, _hudFactory, *this));
    // These three values are the key by which TakeCached finds the NPC again.
    npc.PuppetType = type;
    npc.ID = id;
    npc.Department = department;
    return &npc;
}

}  // namespace game
