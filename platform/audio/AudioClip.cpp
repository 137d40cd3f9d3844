/*
 * Reads a sound's declaration into a recipe, and refuses unknown attributes and unusable values
 * while the element can still name its line.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>

#include "platform/assets/Element.h"

namespace platform {
namespace {

Voice ReadVoice(const Element& element, float step) {
    if (element.name != "Voice") element.Fail("a sound holds only voices");
    Voice voice{.step = step};
    for (const auto& [attribute, text] : element.attributes) {
        bool known = false;
        // Compares the attribute with the name of each field of Voice; the return leaves just this
        // one comparison.
        ForEachField<Voice>([&](const char* name, auto field) {
            if (attribute != name) return;
            // The present value is the fallback.
            voice.*field = element.GetOr(name, voice.*field);
            known = true;
        });
        if (!known) element.Fail(fmt::format("has no attribute \"{}\"", attribute));
    }
    if (voice.melody.notes.empty()) element.Fail("needs a melody");
    // A negative `at` would give a negative start time, which turns into a huge position when it
    // is made unsigned for mixing.
    if (voice.step <= 0 || voice.repeat < 1 || voice.at < 0 || voice.release <= 0)
        element.Fail("step, repeat and release must be positive, and `at` not negative");
    return voice;
}

}  // namespace

AudioClip::AudioClip(const Element& declaration) : _name(std::filesystem::path(declaration.Get("address")).stem()) {
    declaration.AllowOnly({"address", "step", "volume", "loop"});
    _recipe.volume = declaration.GetOr("volume", _recipe.volume);
    _recipe.loop = declaration.GetOr("loop", _recipe.loop);
    // The sound's step is the default for its voices, and a voice's own step attribute replaces
    // it.
    for (const Element& voice : declaration.children)
        _recipe.voices.push_back(ReadVoice(voice, declaration.GetOr("step", Voice().step)));
    if (_recipe.voices.empty()) declaration.Fail("needs a voice");
}

}  // namespace platform
