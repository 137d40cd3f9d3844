// A bundle of cash that the goblin has dropped. It spins on the ground until it is tapped or its time is up.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/PointerEvent.h"

namespace game {

class Cash : public Component, public IPointerHandler {
public:
    // Flies from `position` to `to` and stays for `duration` game seconds.
    void Spawn(Vector3 position, Vector3 to, float duration);
    // False while it is parked.
    bool IsOut() const { return _life.IsActive(); }

    void OnPointerClick(const PointerEvent&) override;

private:
    void PlayClickSound() const;

    Ref<SceneObject> _model;
    // Rising in pitch, for a run of quick taps.
    std::vector<Asset<AudioClip>> _clickSounds;
    DESCRIBE(Cash, (), _model, _clickSounds)

    Tween _life;
};

}  // namespace game
