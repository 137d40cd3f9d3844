// A fixture for the running game, with short ways to put the world into a state.
#pragma once

#include "game/goals/seasons/SeasonModel.h"
#include "game/shell/player/Player.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyModel.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "tests/support/GameTest.h"

class WorldTest : public GameTest {
protected:
    static game::SimWorld& World() { return *game::Module<game::SimWorld>(); }
    static game::SimWorldData& Data() { return World().Data(); }
    static game::Player& Wallet() { return *game::Module<game::Player>(); }
    static game::RoomData& DataOf(int roomId) { return *Data().GetRoomData(roomId); }
    static game::Room& RoomOf(int roomId) { return *World().GetRoom(roomId); }

    // These three take effect at the next launch.

    void SaveLevels(std::map<int, int> levels) {
        // The levels are captured by value, because the edit runs at the next launch, when this
        // call's argument is long gone.
        game.EditSave<game::RoomModel>([levels](game::RoomModel& rooms) {
            for (const auto& [id, level] : levels) {
                if (!rooms.Contain(id)) rooms.AddInfo(std::make_shared<game::RoomModelInfo>(id));
                *rooms.GetInfo(id) = {.ID = id, .Level = level};
            }
        });
    }
    void SaveResearch(int techId, int level) {
        game.EditSave<game::TechnologyModel>(
            [=](game::TechnologyModel& model) { model.UpgradeTechnology(techId, level); });
    }
    void SaveRunningSeason(int seasonId) {
        game.EditSave<game::SeasonModel>([seasonId](game::SeasonModel& model) {
            // Reckoned when the edit runs, so the season has a full day left at that launch
            // however long the test ran before. The list is replaced, which leaves this season as
            // the only one.
            const auto end = framework::TimeUtil::GetTimeStamp() + framework::TimeUtil::OneDaySecond;
            model.SeasonModelInfos = {std::make_shared<game::SeasonModelInfo>(seasonId, end)};
        });
    }

    // Starts the game again with these rooms at these levels, the largest vault, and that vault full.
    void RestartWith(std::map<int, int> levels) {
        // Reads the table through the running game, so the game must have started. A level that
        // the caller gave for 1501 stays, since try_emplace does not overwrite.
        levels.try_emplace(1501, DataOf(1501).Info().MaxLevel);
        SaveLevels(std::move(levels));
        game.Restart();
        // Comes after the restart, so both the wallet and its capacity are those of the new run,
        // with the saved vault level in force.
        Wallet().EarnItem(game::ItemType::Cash, Wallet().CashCapacity());
    }

    // Each as a panel would do it.

    static bool StartUpgrade(int roomId) {
        // The data decides first. When it refuses, the world is not told, so the two stay in step.
        if (!Data().UpgradeRoomData(roomId)) return false;
        World().UpgradeRoom(roomId);
        return true;
    }
    static bool BuyAddon(int roomId, int addonId) {
        if (!Data().UpgradeRoomAddonData(roomId, addonId)) return false;
        World().UpgradeRoomAddon(roomId, addonId);
        return true;
    }
    // Buys each addon again and again until the data refuses it. Any refusal ends the loop for
    // that addon, so a test that wants them all at the top must first provide what they cost.
    static void BuyAllAddons(int roomId) {
        for (const auto& addon : DataOf(roomId).GetAddonDatas()) {
            while (BuyAddon(roomId, addon->id)) {
            }
        }
    }
    // The serial comes second here but last in AssignEmployee, so that the old room can be left
    // out. Both are integers, and the compiler would accept them swapped.
    static void Assign(int roomId, std::uint32_t serial, int oldRoomId = 0) {
        Data().AssignEmployee(roomId, oldRoomId, serial);
        World().RoomAssignEmployee(roomId, oldRoomId);
    }
    // Answers the serial.
    std::uint32_t Hire(int cost = 20, std::vector<game::EmployeeAddonModelInfo> addons = {}) {
        const auto employees = game::Module<game::EmployeeManager>();
        // The record's counter is raised before use and stays raised, so each hire has a fresh
        // serial: a counter at 4 gives 5, then 6.
        const std::uint32_t serial = ++game.Record<game::EmployeeModel>().Serial;
        employees->HireEmployee(std::make_shared<game::EmployeeModelInfo>(serial, 1, 1, 0, employees->RandomNpcName(1),
                                                                          cost, std::move(addons)));
        return serial;
    }
};
