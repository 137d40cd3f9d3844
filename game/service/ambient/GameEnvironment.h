// Keeps the street alive: every few seconds a walker or a car sets out along one of the scene's paths.
#pragma once

#include <string>
#include <vector>

#include "game/shell/module/GameModule.h"

namespace game {

class GameEnvironment : public GameModule {
public:
    Task<> Load() override;

private:
    void StartTimer();
    void SpawnPasserby();

    std::vector<std::string> _peoplePath;
    std::vector<std::string> _carPath;
};

}  // namespace game
