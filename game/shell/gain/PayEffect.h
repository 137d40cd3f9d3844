// An amount of cash that rises over the place in the world where it was earned.
#pragma once

#include "game/Namespace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Delegate.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace game {

class PayEffect : public Component {
public:
    // `recycle` runs when the effect is free again.
    void PayMoney(Vector3 position, std::string_view money, Action recycle);

private:
    Ref<SceneObject> MoneyTextTransform;
    Ref<Text> MoneyText;
    Ref<platform::ParticleSystem> ParticleSystem;
    Ref<AudioSource> _sound;

    DESCRIBE(PayEffect, (), MoneyTextTransform, MoneyText, ParticleSystem, _sound)
};

}  // namespace game
