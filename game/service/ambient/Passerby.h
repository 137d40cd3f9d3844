// A walker or a car in the street: scenery that follows one path and then goes back to its pool.
#pragma once

#include <string>

#include "game/Namespace.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class PathMover;
}  // namespace platform

namespace game {

// An order for one trip.
struct PasserbyLauncher {
    // The address of the model.
    std::string prefab;
    float moveSpeed = 0;
    std::string actionPath;
};

class Passerby : public Component {
public:
    explicit Passerby(std::string prefab) : _prefab(std::move(prefab)) {}

    const std::string& Prefab() const { return _prefab; }
    // If the scene has no such path, that is logged and the trip ends at once.
    void StartMove(const std::string& path, float speed);

protected:
    void Awake() override;

private:
    void OnMoveEnd();

    std::string _prefab;
    Ref<PathMover> _move;
    Ref<Animator> _animator;
};

}  // namespace game
