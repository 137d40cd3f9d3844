/*
 * Checks which source AudioManager hands out for an effect and how its two switches mute what is
 * playing. Every test works on a new manager, so no source is left busy by an earlier one. Sources
 * are compared by reference, which shows when one is used again.
 */
#include "framework/audio/AudioManager.h"

#include "platform/scene/SceneObject.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

class AudioManagerTest : public PlatformTest {
protected:
    Ref<AudioManager> audio = SceneObject::Create("modules")->AddComponent<AudioManager>();
    Asset<AudioClip> click = Assets::Load<AudioClip>("Assets/GameRes/Sounds/ui_click.wav");
};

TEST_F(AudioManagerTest, EffectsTakeTheFirstIdleSource) {
    const auto looped = audio->PlayUISound(click, true);
    const auto first = audio->PlaySound(click, false, Vector3(1));
    const auto second = audio->PlayUISound(click);
    EXPECT_NE(first, second);
    RunSeconds(1);
    // One second outlasts the click, so both one-shot sources are idle again while the looped one
    // is still busy.
    EXPECT_EQ(audio->PlayUISound(click), first);
    // This source last played at a world position, and reuse has to clear that.
    EXPECT_FALSE(first->positional);
    looped->Stop();
    EXPECT_EQ(audio->PlayUISound(click), looped);
}

TEST_F(AudioManagerTest, SwitchesMuteWithoutStopping) {
    const auto inWorld = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    audio->Register3DAudio(inWorld);
    const auto effect = audio->PlayUISound(click);
    audio->PlayBg(Assets::Load<AudioClip>("Assets/GameRes/Sounds/pet_bgm.wav"), true);
    EXPECT_TRUE(effect->mute && inWorld->mute);

    audio->UpdateAudioSwitch(false, true);
    EXPECT_FALSE(effect->mute || inWorld->mute);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(audio->IsPlayingBg("pet_bgm"));
    EXPECT_FALSE(audio->IsPlayingBg("fever_bgm"));

    // An unregistered speaker keeps the mute state it had when it left.
    audio->UnRegister3DAudio(inWorld);
    audio->UpdateAudioSwitch(true, false);
    EXPECT_FALSE(inWorld->mute);
}

}  // namespace
}  // namespace framework
