// A sound or a piece of music as a few voices that each play a line of notes, and the synthesiser that renders it.
// docs/content.md describes the fields as an author sees them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Describe.h"

namespace platform {

enum class Timbre { Sine, Triangle, Square, Saw, Flute, Piano, Pluck, Marimba, Bell, Noise };
DESCRIBE_ENUM(Timbre, Sine, Triangle, Square, Saw, Flute, Piano, Pluck, Marimba, Bell, Noise)

struct Note {
    float start = 0;   // in steps from the start of the line
    float length = 1;  // in steps
    float pitch = 69;  // in semitones; 69 is the A of 440 Hz
};

struct Melody {
    std::vector<Note> notes;
    float steps = 0;
};

// Reads a line such as "C4 E4:2 - | C4+E4+G4:4": notes, rests and chords, each one step long unless a length follows
// the colon. Bar lines only help the reader.
void FromText(std::string_view text, Melody& melody);

struct Voice {
    Timbre timbre = Timbre::Sine;
    Melody melody;
    float step = 0.1f;  // seconds
    float at = 0;       // steps of silence before the first note
    int repeat = 1;
    float transpose = 0;
    float volume = 0.5f;
    float attack = 0.004f;
    float decay = 0;  // seconds in which a held note fades to a third; 0 sustains it
    float release = 0.05f;
    float slide = 0;    // semitones over the length of a note
    float vibrato = 0;  // semitones
    float echo = 0;
    DESCRIBE(Voice, (), timbre, melody, step, at, repeat, transpose, volume, attack, decay, release, slide, vibrato,
             echo)
};

struct SoundRecipe {
    static constexpr int SampleRate = 44100;

    // In seconds; known without rendering.
    float Length() const;
    // Mono samples between -1 and 1.
    std::vector<float> Render() const;

    std::vector<Voice> voices;
    float volume = 1;
    // A loop ends with its last step, and whatever still rings then is heard over its beginning.
    bool loop = false;
};

}  // namespace platform
