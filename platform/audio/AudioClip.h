// A sound that can be played: a <Sound> of the content. It is synthesised only when a device wants to hear it.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/audio/SoundRecipe.h"

namespace platform {

class AudioClip : public AssetBase {
public:
    explicit AudioClip(const Element& declaration);

    // The last part of its address, without the extension: "pet_bgm".
    const std::string& Name() const { return _name; }
    // In seconds.
    float Length() const { return _recipe.Length(); }
    const SoundRecipe& Recipe() const { return _recipe; }

private:
    std::string _name;
    SoundRecipe _recipe;
};

}  // namespace platform
