// Puts the audio sources of its node under the player's sound switch.
#pragma once

#include "game/Namespace.h"
#include "platform/scene/SceneObject.h"

namespace game {

class Audio3D : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
