// A fixture in which the whole game has started on an empty data folder and its loading screen has gone.
//
// A step of `game` that cannot be done throws, which fails the test with a description of the screen. So does any error
// line, unless `game.ExpectError` came first. To start from another state, call `game.EditSave` or `game.BeforeLaunch`,
// or set `game.options`, in a derived fixture's constructor; or do so in the test and call `game.Restart()`.
// Offline earnings, the daily reward and the rating prompt stay away unless `game.options.prompts` is set.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/goals/guide/GuideData.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/Grants.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Playtest.h"

class GameTest : public testing::Test {
protected:
    GameTest() { game.options.prompts = false; }

    void SetUp() override {
        if (!firstRun) game.BeforeLaunch([] { platform::Preferences::Instance().SetInt("User_Privacy", 1); });
        if (!giftPacks) playtest::SkipGiftPacks(game);
        if (!tutorial) game.EditSave<game::GuideData>(playtest::SkipGuides);
        game.Start();
    }
    void TearDown() override { game.Finish(); }

    playtest::Playtest game;
    // True stops the start at the privacy dialog, which otherwise has been agreed to.
    bool firstRun = false;
    // True lets the gift packs pop up, as they do at a start with five stars.
    bool giftPacks = false;
    // True lets the guides run, which otherwise are all done. Either way missions and reservations start locked.
    bool tutorial = false;
};
