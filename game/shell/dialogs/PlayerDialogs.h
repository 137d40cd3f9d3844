// The player's sub-module for the dialogs that belong to no feature: options, language, privacy, gem lack, tips, exit.
#pragma once

#include "game/shell/module/ModuleBase.h"
#include "game/shell/player/PlayerModel.h"

namespace game {

class PlayerDialogs : public ModuleBase {
public:
    Task<> ShowPrivacyConfirmView();
    Task<> ShowExitDialog();
    Task<> ShowTipsDialog(std::string message);
    void ShowGemLackView();

private:
    void Awake() override;
    void HandleOptions();
    void HandleCheats();
    void HandlePrivacy();

    Task<> OnShowOptionView();
    void OnAudioSwitch(bool& setting, bool on);
    Task<> OnSelectLanguage(Language language);
    Task<> OnRestore();
    Task<> OnAgree();
    Task<> OnGemLackViewGotoShop();

    std::shared_ptr<PlayerModel> _playerModel = LoadRecord<PlayerModel>();
};

}  // namespace game
