// Shows one of several nodes.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "platform/scene/SceneObject.h"

namespace game {

class SwitchObject : public Component {
public:
    std::vector<Ref<SceneObject>> objects;
    DESCRIBE(SwitchObject, (), objects)

    // An index outside the list hides them all.
    void SetObject(int index) {
        for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
    }
};

}  // namespace game
