// The goblin event: every few minutes a goblin turns up, waits to be tapped, and then scatters cash along its walk.
#pragma once

#include "game/shell/module/GameModule.h"

namespace game {

class Goblin;

class FortuneCat : public GameModule {
public:
    static constexpr int ActiveStar = 40;
    static constexpr float MoveSpeed = 1.8f;

    Task<> Load() override;

    // Swings the camera to the goblin, if there is one, and sets it off.
    void LookAtGoblin();

private:
    Task<> Activate();
    void StartCooldown();
    void OnArrival();
    Task<> OnLocation();

    Ref<Goblin> _goblin;
};

}  // namespace game
