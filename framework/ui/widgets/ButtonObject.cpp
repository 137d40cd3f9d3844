/*
 * Pairs each click listener with a sound.
 */
#include "framework/ui/widgets/ButtonObject.h"

#include "framework/audio/AudioManager.h"

namespace framework {

void ButtonObject::AddListener(Action action) {
    Clicked.Add(std::move(action));
    Clicked.Add(UISoundListener(_clickAudio));
}

Action UISoundListener(Asset<AudioClip> clip) {
    // The clip is held by the listener itself, while the audio manager is looked up at each click.
    return [clip = std::move(clip)] {
        if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && clip) audio->PlayUISound(clip);
    };
}

}  // namespace framework
