/*
 * Renders sounds from their written recipes and examines the samples, then plays one through a
 * source to check its timing. Nothing has to be heard: pitch is found by counting cycles, loudness
 * by the highest sample, and playback by asking the source whether it is still playing.
 */
#include "platform/assets/Catalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

class AudioTest : public PlatformTest {
protected:
    static Asset<AudioClip> Clip(std::string_view voice) {
        const std::string xml = fmt::format(R"(<Content><Sound address="a.wav">{}</Sound></Content>)", voice);
        return std::make_shared<AudioClip>(Element::ParseXml(xml, "test.xml").front());
    }
};

TEST_F(AudioTest, NotesHaveTheirPitchAndPlace) {
    const auto samples = Clip(R"(<Voice step="0.5" melody="- | A4:2 Bb5:2"/>)")->Recipe().Render();
    const auto cycles = [&](double from, double to) {
        int count = 0;
        // Each rise through zero is one cycle, so the count over a second is the frequency.
        for (auto i = ToInt<std::size_t>(from * SoundRecipe::SampleRate);
             i < ToInt<std::size_t>(to * SoundRecipe::SampleRate); ++i)
            count += samples[i] <= 0 && samples[i + 1] > 0;
        return count;
    };
    // With steps of half a second the rest fills 0 to 0.5, A4 lasts until 1.5 and Bb5 until 2.5;
    // the bar line takes no time.
    EXPECT_EQ(cycles(0, 0.49), 0);
    EXPECT_NEAR(cycles(0.5, 1.5), 440, 1);
    // Bb5 is about 932 Hz, so half a second holds 466 cycles.
    EXPECT_NEAR(cycles(2, 2.5), 466, 1);
}

TEST_F(AudioTest, MistakesNameTheirLine) {
    for (const char* voice :
         {R"(<Voice melody="H4"/>)", R"(<Voice melody="A4:0"/>)", R"(<Voice melody="A4" loud="1"/>)", ""})
        EXPECT_THAT([&] { Clip(voice); }, testing::ThrowsMessage<Error>(testing::HasSubstr("test.xml:1"))) << voice;
}

TEST_F(AudioTest, ASourceKeepsRealTimeAndStandsStillWhilePaused) {
    const auto source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = Clip(R"(<Voice step="1" melody="A4"/>)");
    // Were the source to follow game time, the one-second note would be over after a tenth of a
    // second.
    Clock::SetTimeScale(10);
    source->Play();
    RunSeconds(0.6);
    source->Pause();
    RunSeconds(5);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Played so far: 0.6 + 0.3 = 0.9 of one second, as the pause does not count. The next 0.3
    // passes the end.
    RunSeconds(0.3);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EverySoundOfTheGameIsAudibleAndUndistorted) {
    for (const std::string& address : Assets::GetCatalog().Addresses()) {
        if (!address.ends_with(".wav")) continue;
        // The largest sample, not the largest distance from zero, so a deep negative swing is not
        // measured.
        const float peak = std::ranges::max(Assets::Load<AudioClip>(address)->Recipe().Render());
        EXPECT_GT(peak, 0.03f) << address;
        EXPECT_LT(peak, 0.8f) << address;
    }
}

}  // namespace
}  // namespace platform
