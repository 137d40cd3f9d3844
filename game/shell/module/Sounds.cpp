/*
 * Plays an interface sound by its short name, which FrameworkConst::GetSound turns into the
 * address of the clip to load.
 */
#include "game/shell/module/Sounds.h"

#include "framework/audio/AudioManager.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/util/FrameworkConst.h"
#include "game/Namespace.h"

namespace game {

void PlayUISound(std::string_view name) {
    Entry().Audio().PlayUISound(Assets::Load<AudioClip>(FrameworkConst::GetSound(name)));
}

}  // namespace game
