// A fixture with the real cast on open ground, and no world round it.
#pragma once

#include <set>

#include "framework/assets/AssetBlock.h"
#include "framework/tables/DataTableManager.h"
#include "game/service/npc/NpcManager.h"
#include "game/world/SimWorldConst.h"
#include "tests/support/PlatformTest.h"

namespace game {

class NpcTest : public PlatformTest {
protected:
    static constexpr int Cat = 6;
    static constexpr int Dog = 67;

    NpcTest() {
        Await(Entry().DataTable().InitDataTables());
        // Built only after the tables have been awaited. The callback looks into ownedPets when it
        // is called, so a test can change the set after construction.
        npcs.emplace(_assets, [this](int pet) { return ownedPets.contains(pet); });
        Await(npcs->Preload());
    }

    static SpikeInfo At(float x, float z, float yaw = 0) {
        return {.Position = {x, 0, z}, .Rotation = Euler({0, yaw, 0})};
    }
    static float DistanceTo(const Npc& npc, const SpikeInfo& spike) {
        return glm::distance(npc.GetEffectPos(), spike.Position);
    }

    Npc& SpawnCustomer(int pet = SimWorldConst::NoPetId, const SpikeInfo& spike = At(0, 0)) {
        Npc& customer = *npcs->GetCustomer(0, pet);
        customer.Spawn(spike);
        return customer;
    }

    // Each call appends its mark, so notes spells the order in which callbacks ran: "ab" means
    // that a came before b. The callback holds the fixture's address and must not outlive it.
    NpcCallback Note(char mark) {
        return [this, mark](Npc&) { notes += mark; };
    }

    std::set<int> ownedPets{Cat, Dog};
    std::string notes;

private:
    // Runs at most 10 * 60 = 600 frames, ten simulated seconds, and stops at the first frame after
    // which the task is done.
    static void Await(const Task<>& task) {
        for (int frame = 0; frame < 10 * FrameRate && !task.IsDone(); ++frame) RunFrames();
        task.Result();
    }

    AssetBlock _assets;

protected:
    // Declared after _assets, which it was given, so that it is destroyed first. It is optional
    // because it can be built only once the constructor's body has loaded the tables.
    std::optional<NpcManager> npcs;
};

}  // namespace game
