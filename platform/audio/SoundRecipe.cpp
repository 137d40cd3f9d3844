/*
 * Reads melodies from text and synthesises voices into one buffer of samples. A note goes from a
 * pitch curve through tone or noise to its volume envelope, and is then added to the mix wherever
 * it occurs, together with its echoes. Length decides the size of the buffer and MixInto wraps
 * round at its end, so the two belong together: the tails of a loop sound on over its start, while
 * other sounds get extra room for them.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>

#include "platform/core/Parse.h"

namespace platform {
namespace {

constexpr float SampleRate = SoundRecipe::SampleRate;
constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float VibratoRate = 6;
constexpr float EchoDelay = 0.19f;
constexpr int EchoCount = 3;

using Samples = std::vector<float>;

// One overtone. Those of struck and plucked things die faster than the note, which is what makes them sound so.
struct Partial {
    // Times the frequency of the note.
    float ratio;
    float level;
    float damping = 0;  // per second
};

// The table is built once and never changes, so the returned view stays valid. Noise has no entry
// and would throw; RenderNote sends it elsewhere.
std::span<const Partial> PartialsOf(Timbre timbre) {
    static const std::map<Timbre, std::vector<Partial>> Table = {
        {Timbre::Sine, {{1, 1}}},
        {Timbre::Triangle, {{1, 0.85f}, {3, -0.11f}, {5, 0.04f}}},
        {Timbre::Square, {{1, 0.8f}, {3, 0.26f}, {5, 0.14f}, {7, 0.08f}}},
        {Timbre::Saw, {{1, 0.55f}, {2, 0.3f}, {3, 0.2f}, {4, 0.14f}, {5, 0.1f}, {6, 0.07f}}},
        {Timbre::Flute, {{1, 0.85f}, {2, 0.18f}, {3, 0.06f}}},
        {Timbre::Piano, {{1, 0.7f}, {2, 0.28f, 2}, {3, 0.1f, 4}, {4, 0.06f, 8}}},
        {Timbre::Pluck, {{1, 0.6f}, {2, 0.35f, 7}, {3, 0.22f, 12}, {4, 0.12f, 18}, {5, 0.08f, 26}}},
        {Timbre::Marimba, {{1, 0.85f}, {4, 0.25f, 22}, {9.2f, 0.06f, 60}}},
        {Timbre::Bell, {{1, 0.7f}, {2, 0.2f, 3}, {2.76f, 0.18f, 7}, {5.4f, 0.08f, 14}}},
    };
    return Table.at(timbre);
}

// The seconds must not be negative, as the result is unsigned.
std::size_t ToSamples(float seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

// Each sample's frequency in cycles per sample.
Samples PitchCurve(const Voice& voice, float pitch, float held) {
    Samples curve(ToSamples(held + voice.release));
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float bend =
            voice.slide * std::min(time / held, 1.f) + voice.vibrato * std::sin(Tau * VibratoRate * time);
        // Pitches count semitones, with 69 as the A of 440 Hz: 81 is twelve higher and gives 880.
        curve[i] = 440 * std::exp2((pitch + voice.transpose + bend - 69) / 12) / SampleRate;
    }
    return curve;
}

Samples Tone(Timbre timbre, const Samples& curve) {
    Samples samples(curve.size());
    for (const Partial& partial : PartialsOf(timbre)) {
        // The factor for one sample. Applied for a whole second, it comes to exp(-damping).
        const float fade = std::exp(-partial.damping / SampleRate);
        float phase = 0;
        float level = partial.level;
        // An overtone that has faded below hearing is dropped, which saves most of the work for
        // strongly damped ones.
        for (std::size_t i = 0; i < samples.size() && std::abs(level) > 1e-4f; ++i, level *= fade) {
            const float advance = curve[i] * partial.ratio;
            // At half a cycle per sample or more, the overtone would fold back as a false lower
            // tone, so it is left out. Its phase still runs on, in case a slide brings it back.
            if (advance < 0.5f) samples[i] += level * std::sin(Tau * phase);
            // Dropping whole cycles does not change the sine and keeps the phase small enough for
            // a float to stay exact: 1.2 with an advance of 0.3 becomes 0.5.
            phase += advance - std::floor(phase);
        }
    }
    return samples;
}

// White noise through a band-pass filter that follows the pitch: low notes rumble, high ones hiss.
Samples Noise(const Samples& curve) {
    // Starts from the default seed, so a note gets the same noise at each rendering.
    std::minstd_rand generator;
    std::uniform_real_distribution<float> white(-1, 1);
    Samples samples(curve.size());
    float low = 0;
    float band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cap keeps the filter's feedback from growing without end at high pitches.
        const float tuning = std::min(Tau * curve[i], 1.f);
        low += tuning * band;
        band += tuning * (white(generator) - low - band);
        // A low note lets a narrower band through, and so less noise; the root makes up for it.
        samples[i] = band * 0.7f / std::sqrt(tuning);
    }
    return samples;
}

Samples RenderNote(const Voice& voice, float pitch, float held) {
    const Samples curve = PitchCurve(voice, pitch, held);
    Samples samples = voice.timbre == Timbre::Noise ? Noise(curve) : Tone(voice.timbre, curve);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        float level = voice.volume;
        // With an attack of 0 this is never reached, so nothing is divided by zero.
        if (time < voice.attack) level *= time / voice.attack;
        if (voice.decay > 0) level *= std::exp(-time / voice.decay);
        // Falls in a straight line to silence at the end of the curve, so the note stops without a
        // click. Held for 0.5 with a release of 0.2, it is at half level at 0.6.
        if (time > held) level *= 1 - (time - held) / voice.release;
        samples[i] *= level;
    }
    return samples;
}

void MixInto(Samples& mix, const Samples& note, std::size_t position, float level) {
    // The mix must not be empty; Render returns early in that case.
    position %= mix.size();
    for (const float sample : note) {
        mix[position] += sample * level;
        if (++position == mix.size()) position = 0;
    }
}

void AddVoice(Samples& mix, const Voice& voice) {
    // Music repeats a few notes many times, so each is worked out once.
    std::map<std::pair<float, float>, Samples> rendered;
    for (const Note& note : voice.melody.notes) {
        // Pitch and length are enough as a key because the map belongs to one voice, whose other
        // settings do not change.
        Samples& samples = rendered[{note.pitch, note.length}];
        if (samples.empty()) samples = RenderNote(voice, note.pitch, note.length * voice.step);
        for (int round = 0; round < voice.repeat; ++round) {
            // Counted in steps until the end. With `at` 2, a melody of 8 steps, a note at 3 and a
            // step of 0.25, the second round starts it at 13 steps, or 3.25 seconds.
            float start = (voice.at + static_cast<float>(round) * voice.melody.steps + note.start) * voice.step;
            float level = 1;
            // Round 0 is the note itself. An echo of 0.5 gives the levels 1, 0.5, 0.25 and 0.125;
            // an echo of 0 ends the loop after the note.
            for (int echo = 0; echo <= EchoCount && level > 0; ++echo, level *= voice.echo, start += EchoDelay)
                MixInto(mix, samples, ToSamples(start), level);
        }
    }
}

// "C4", "F#3", "Bb5".
float ParsePitch(std::string_view word) {
    // The place of a letter is its distance from C in semitones, and the blanks stand for the
    // black keys.
    constexpr std::string_view Scale = "C D EF G A B";
    const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    // The length is tested first, so a word that is too short is never indexed.
    if (word.size() != (altered ? 3 : 2) || word[0] < 'A' || word[0] > 'G' || word.back() < '0' || word.back() > '9')
        throw Error("\"{}\" is not a note", word);
    const int accidental = !altered ? 0 : word[1] == '#' ? 1 : -1;
    // "C4" is 0 + 12 * 5 = 60, and "F#3" is 5 + 1 + 12 * 4 = 54.
    return static_cast<float>(static_cast<int>(Scale.find(word[0])) + accidental + 12 * (word.back() - '0' + 1));
}

}  // namespace

void FromText(std::string_view text, Melody& melody) {
    // Bar lines merely separate words, like blanks, and are not checked against the beat.
    for (const std::string_view word : SplitWords(text, " |\t\r\n")) {
        const auto colon = word.find(':');
        const float length = colon == word.npos ? 1 : Parse<float>(word.substr(colon + 1));
        // Written this way round, the test refuses NaN as well.
        if (!(length > 0)) throw Error("\"{}\" has no length", word);
        for (const std::string_view name : SplitWords(word.substr(0, colon), "+")) {
            // The notes of a chord share one start, and a rest adds no note but still takes its
            // time. "C4 E4+G4:2 -" puts C4 at 0 and the other two at 1, and ends at 4 steps.
            if (name != "-") melody.notes.push_back({melody.steps, length, ParsePitch(name)});
        }
        melody.steps += length;
    }
}

float SoundRecipe::Length() const {
    float length = 0;
    for (const Voice& voice : voices) {
        const float played = (voice.at + voice.melody.steps * static_cast<float>(voice.repeat)) * voice.step;
        const float tail = voice.release + (voice.echo > 0 ? EchoCount * EchoDelay : 0);
        // A loop has to last exactly as long as its notes to repeat in time, so its tails are not
        // counted.
        length = std::max(length, loop ? played : played + tail);
    }
    return length;
}

std::vector<float> SoundRecipe::Render() const {
    Samples mix(ToSamples(Length()));
    // Without voices the length is 0.
    if (mix.empty()) return mix;
    for (const Voice& voice : voices) AddVoice(mix, voice);
    // Peaks are rounded off, never clipped.
    for (float& sample : mix) sample = std::tanh(sample * volume);
    return mix;
}

}  // namespace platform
