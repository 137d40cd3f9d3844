// The player's sub-module for the fever: five thumbs-up and a video buy a short rush, in which the whole game runs
// faster and pays cash for every star. The points are saved; a running fever is not.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/shell/module/ModuleBase.h"
#include "game/shell/player/PlayerModel.h"

namespace game {

class FeverButton;

class Fever : public ModuleBase {
public:
    static constexpr const char* VideoPage = "fever";
    static constexpr int FeverLimit = 5;
    // Real seconds, before the gallery's bonus.
    static constexpr float FeverDuration = 30;
    // Cash for each star, before the gallery's bonus, and the game seconds between two payouts.
    static constexpr int FeverBonusRate = 90;
    static constexpr float FeverBonusInterval = 14;

    void SetButton(Ref<FeverButton> button);

    bool IsRunning() const { return _feverTimerHandler.Valid(); }
    // Flies a thumb from that point of the world to the fever button, where it becomes a point.
    void SendThumb(Vector3 startPos);
    void AddPoint();

private:
    void Awake() override;

    Task<> OnFeverBtn();
    Task<> Begin();
    void RefreshFeverProgress(double remain);
    void Pay();
    Task<> FeverEnd();
    Task<> PlayMusic(std::string address);

    std::shared_ptr<PlayerModel> _playerModel = LoadRecord<PlayerModel>();
    AssetBlock _assetBlock;
    Ref<FeverButton> _button;

    TimerHandle _feverTimerHandler;
    float _feverDuration = 1;
    float _feverTimer = 0;
    int _feverCash = 0;
};

}  // namespace game
