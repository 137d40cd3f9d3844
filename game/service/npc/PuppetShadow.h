// The shadow under a puppet, drawn only while the puppet is in the playing field.
#pragma once

#include "game/Namespace.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Outside this band neither shadows nor head displays are drawn.
inline bool IsInVisibleBand(Vector3 position) { return position.x > -38 && position.x < 40; }

class PuppetShadow : public Component {
protected:
    void Awake() override {
        _renderer->SetEnabled(false);
        // The asset stands upright; turned, it lies flat under the puppet's feet.
        if (_reset) {
            Node().SetLocalPosition(Vector3(0));
            Node().SetLocalRotation(Euler({90, 0, 0}));
        }
    }

private:
    void Update() override { _renderer->SetEnabled(IsInVisibleBand(Node().Position())); }

    Ref<MeshRenderer> _renderer;
    // False keeps the place and the turn that the asset gives.
    bool _reset = true;
    DESCRIBE(PuppetShadow, (), _renderer, _reset)
};

}  // namespace game
