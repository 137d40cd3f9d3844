/*
 * Asks the NPC manager for customers, pets and staff by table id, sector and kind of pet, and
 * checks which object it hands out. Recycled NPCs go back to a pool that is matched by id and
 * dress, and requests that the tables cannot meet return nothing and log an error.
 */
#include "game/staff/employees/EmployeeDataTable.h"
#include "platform/animation/Animator.h"
#include "tests/support/NpcTest.h"

namespace game {
namespace {

using NpcManagerTest = NpcTest;

TEST_F(NpcManagerTest, PetIdsAskForOwnedPetsOfAKindOrForTheSeasonsAnimals) {
    // One draw could be right by chance, so both kinds are asked for ten times.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(npcs->GetCustomer(0, SimWorldConst::CatId)->Follower->ID, Cat);
        EXPECT_EQ(npcs->GetCustomer(0, SimWorldConst::DogId)->Follower->ID, Dog);
        RunFrames();
    }
    EXPECT_EQ(npcs->GetCustomer(0, SimWorldConst::LeoId)->Follower->PuppetType, PuppetType::Leo);
    EXPECT_EQ(npcs->GetCustomer(0, SimWorldConst::FishId)->Follower->PuppetType, PuppetType::Fish);
}

TEST_F(NpcManagerTest, ARecycledNpcIsHandedOutOnceAndOnlyForTheSameDress) {
    Npc* groomer = npcs->GetNpc(1, SectorType::Salon);
    groomer->DeSpawn();
    // The second call must not pool the NPC again, or the last request below would hand out the
    // same groomer twice.
    groomer->DeSpawn();
    EXPECT_NE(npcs->GetNpc(1, SectorType::Clinic), groomer);
    EXPECT_EQ(npcs->GetNpc(1, SectorType::Salon), groomer);
    EXPECT_NE(npcs->GetNpc(1, SectorType::Salon), groomer);
}

TEST_F(NpcManagerTest, WhatTheTablesLackIsLoggedAndSkipped) {
    // Without owned pets even a request for any pet fails. The live count of 0 shows that no
    // customer is left over from it.
    ownedPets.clear();
    EXPECT_FALSE(npcs->GetCustomer(0, SimWorldConst::AnyPetId));
    EXPECT_FALSE(npcs->GetNpc(PuppetType::Customer, 400));
    EXPECT_FALSE(npcs->GetNpc(0, SectorType::Salon));
    EXPECT_FALSE(npcs->GetNpc(1, SectorType::Vault));
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(npcs->LiveCount(), 0);
}

TEST_F(NpcManagerTest, EveryoneInTheCastCanBeSpawnedAndAnimated) {
    for (const PuppetInfo& row : Table<PuppetDataTable>(PuppetDataTable::TableName).PuppetInfos) {
        npcs->GetNpc(row.Category, row.PuppetID);
    }
    for (const auto& [id, employee] : Table<EmployeeDataTable>(EmployeeDataTable::TableName).EmployeeInfos) {
        // Steps through the integer values from Market up to and including TrainingBooking.
        for (auto sector = SectorType::Market; sector <= SectorType::TrainingBooking;
             sector = static_cast<SectorType>(static_cast<int>(sector) + 1)) {
            npcs->GetNpc(id, sector);
        }
    }
    // The results above were not kept, but the manager lists whatever it has made, so failures
    // show up here under their id.
    for (const auto& npc : npcs->All()) {
        npc->Spawn(At(0, 0));
        EXPECT_TRUE(npc->Entity().GetAnimator().Controller()) << npc->ID;
        const PuppetType type = npc->PuppetType;
        // Animals are exempt from the check for the p_spine bone.
        const bool animal = type == PuppetType::Pet || type == PuppetType::Leo || type == PuppetType::Fish;
        EXPECT_TRUE(animal || npc->Entity().Node().FindDescendant("p_spine")) << npc->ID;
    }
}

}  // namespace
}  // namespace game
