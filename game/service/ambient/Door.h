// An automatic door. It does not sense anyone: walkers announce their paths, and it watches those that cross its line,
// one of them each frame, until they have passed through or left the world.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/Namespace.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
}

namespace game {

class Npc;

class Door : public Component {
public:
    // Tells every door of the scene.
    static void Announce(Npc& npc, std::span<const Vector3> corners);
    // Whether a-b and c-d cross, seen from above. A point on a line counts as lying on its non-positive side.
    static bool IsIntersect(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

    // Watches the NPC and its follower if the path crosses the door's line.
    void AddNpc(Npc& npc, std::span<const Vector3> corners);
    bool IsOpen() const { return _open; }

protected:
    void Awake() override;

private:
    enum class Status { OnTheWay, Inside, Through };

    struct Opener {
        Ref<SceneObject> entity;
        Status status = Status::OnTheWay;
    };

    void Update() override;
    // False once the walker is of no more interest.
    bool Examine(Opener& opener) const;
    void SetOpen(bool open);

    // The ends of the line.
    Ref<SceneObject> _point1;
    Ref<SceneObject> _point2;
    Ref<Animator> _animator;
    // Within this distance a walker counts as inside.
    float _doorDis = 1.6f;
    std::string _openAnima = "open";
    std::string _closeAnima = "close";

    std::vector<Opener> _openers;
    std::size_t _next = 0;
    bool _open = false;

    DESCRIBE(Door, (), _point1, _point2, _animator, _doorDis, _openAnima, _closeAnima)
};

}  // namespace game
