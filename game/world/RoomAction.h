// A prop of a room that its strategy can set in motion, such as a scanner.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace game {

class RoomAction : public Component {
public:
    void DoAction(const std::string& act, bool enable) { Node().GetComponent<Animator>()->SetBool(act, enable); }
};

}  // namespace game
