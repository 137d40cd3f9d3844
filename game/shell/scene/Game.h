// The one component of the start scene: it has the framework load the tables and then the scene that is played.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "game/Namespace.h"

namespace game {

class Game : public Component {
    void Start() override { Entry().StartGame(_startScene).Detach(); }

    std::string _startScene;

    DESCRIBE(Game, (), _startScene)
};

}  // namespace game
