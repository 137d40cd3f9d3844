/*
 * Lets content declare a Sound, which is turned into a shared audio clip, and makes the component
 * that plays from the scene nameable.
 */
#include "app/Classes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

using namespace platform;

void RegisterAudioClasses() {
    Assets::RegisterLoader("Sound",
                           [](const Element& declaration) { return std::make_shared<AudioClip>(declaration); });
    ComponentClasses::Add<AudioSource>();
}

}  // namespace app
