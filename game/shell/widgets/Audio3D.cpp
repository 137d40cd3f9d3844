/*
 * Registers the audio sources on the node itself, not those on its children, with the AudioManager
 * on waking, and takes them out again on destruction. Without an AudioManager instance both do
 * nothing.
 */
#include "game/shell/widgets/Audio3D.h"

#include "framework/audio/AudioManager.h"

namespace game {

namespace {

void ForEachSource(const SceneObject& node, void (AudioManager::*operation)(Ref<AudioSource>)) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    for (const auto& component : node.Components())
        if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && audio) (*audio.*operation)(source);
}

}  // namespace

void Audio3D::Awake() { ForEachSource(Node(), &AudioManager::Register3DAudio); }

void Audio3D::OnDestroy() { ForEachSource(Node(), &AudioManager::UnRegister3DAudio); }

}  // namespace game
