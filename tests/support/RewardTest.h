// A fixture for the running game with the short ways that the reward features' tests share.
#pragma once

#include "framework/tables/DataTableManager.h"
#include "game/goals/gallery/Gallery.h"
#include "game/shell/module/GameEvents.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/WorldTest.h"

class RewardTest : public WorldTest {
protected:
    static std::int64_t Gems() { return Wallet().GetItem(game::ItemType::Gem); }

    // Taps a video button and lets the answer take its course.
    void Watch(std::string_view button, platform::VideoAnswer answer = platform::VideoAnswer::Reward) {
        platform::Static<platform::SdkScript>().videos = {answer};
        game.Tap(button);
        game.Wait(0.4);
    }
    void CloseAllDialogs() {
        Wallet().FireModuleEvent(game::CloseDialogEventArgs::Create());
        game.Frames(3);
    }
    // Game time, in few frames.
    void FastForward(float seconds) {
        constexpr float Speed = 30;
        platform::Clock::SetTimeScale(Speed);
        game.Wait(seconds / Speed);
        platform::Clock::SetTimeScale(1);
    }
    // Gives the player the pet with that bonus, at its top level, and answers the bonus.
    int OwnBonus(game::GalleryAddon addon) {
        const auto& pets = framework::Table<game::GalleryDataTable>(game::GalleryDataTable::TableName).GalleryInfos;
        const auto pet = std::ranges::find(pets, addon, &game::GalleryInfo::addonType);
        game.Record<game::GalleryDataModel>().galleryModelInfo.push_back({pet->id, game::GalleryInfo::MaxLevel});
        return pet->addonValue.back();
    }
};
