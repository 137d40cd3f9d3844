/*
 * Plays the fever through the main menu button: points are collected, a video is watched, then
 * time runs faster and cash is paid until the fever ends. Tests start from a save with 4 points,
 * one short of the price, so a single TapAThumb is enough to pay for it. The answers to the videos
 * are scripted in SdkScript before the button is pressed.
 */
#include "framework/audio/AudioManager.h"
#include "game/goals/gallery/GalleryDataModel.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shell/scene/WorldScene.h"
#include "platform/core/Clock.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class FeverTest : public GameTest {
protected:
    FeverTest() {
        game.EditSave<PlayerModel>([](PlayerModel& wallet) { wallet.fever = 4; });
    }

    void TapAThumb() {
        Module<Player>()->AddFever({15, 0, -8});
        game.Wait(1);
    }
    void Press(VideoAnswer answer) {
        Static<SdkScript>().videos = {answer};
        game.Tap("fever_btn");
        game.Wait(0.2);
    }
};

TEST_F(FeverTest, ItTakesFivePointsAndAWatchedVideo) {
    Press(VideoAnswer::Reward);
    EXPECT_FALSE(Module<Player>()->InFever());

    TapAThumb();
    TapAThumb();
    Press(VideoAnswer::Skip);
    EXPECT_FALSE(Module<Player>()->InFever());
    // 4 points and two thumbs would make 6, but the count stops at 5, and a skipped video does not
    // spend them.
    EXPECT_EQ(Module<Player>()->GetCurFever(), 5);

    Press(VideoAnswer::Reward);
    EXPECT_TRUE(Module<Player>()->InFever());
    TapAThumb();
    game.Restart();
    EXPECT_EQ(Module<Player>()->GetCurFever(), 0);
}

TEST_F(FeverTest, HoweverOftenItIsPressedOneFeverRunsAndPays) {
    TapAThumb();
    playtest::SetStars(2);
    Static<SdkScript>().videos = {VideoAnswer::Reward, VideoAnswer::Reward};
    for (int frame = 0; frame < 10; ++frame) {
        Module<Player>()->GetUI<MainMenuView>()->OnClickEvent("fever_btn");
        game.Frames(1);
    }
    // One of the two scripted videos is left, so ten presses played a single one.
    EXPECT_EQ(Static<SdkScript>().videos.size(), 1);
    game.ExpectText("4.0x");
    EXPECT_EQ(Clock::TimeScale(), 4);

    game.Wait(30);
    game.ExpectText("+1,440");  // eight payouts of 90 for each star
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Entry().Audio().CurrentBgm(), Assets::Load<AudioClip>(WorldScene::Music));
}

TEST_F(FeverTest, CollectedPetsMakeItLongerFasterAndRicher) {
    game.EditSave<GalleryDataModel>([](GalleryDataModel& gallery) {
        gallery.galleryModelInfo = {
            {.id = 62, .level = 4}, {.id = 64, .level = 4}, {.id = 63}};  // 50, 25 and 10 percent
    });
    game.Restart();
    TapAThumb();
    playtest::SetStars(1);
    Press(VideoAnswer::Reward);
    // 4.0 raised by 25 percent is 5.0, and 90 raised by 10 percent for one star is 99. The 50
    // percent goes to the length, so this fever outlasts the 30 s within which a plain one ends.
    game.ExpectText("5.0x");
    game.ExpectText("+99");
    game.Wait(40);
    EXPECT_TRUE(Module<Player>()->InFever());
    game.Wait(3);
    EXPECT_FALSE(Module<Player>()->InFever());
}

TEST_F(FeverTest, ItRunsOutWhileThePlayerIsAway) {
    TapAThumb();
    Press(VideoAnswer::Reward);
    game.Away(60);
    game.ExpectNoView("FeverFrame");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace game
