/*
 * Fills the options from the data passed on opening and turns taps into events. It changes no
 * setting itself: switches post their new state, and the handler of the event stores it.
 */
#include "game/shell/dialogs/OptionView.h"

#include "framework/bridges/native/NativePlatformManager.h"
#include "game/shell/module/Sounds.h"

namespace game {

void OptionView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<OptionViewData>();
    Connect(*_musicBtn, data.MusicSwitch, Events::MusicChange);
    Connect(*_soundBtn, data.SoundSwitch, Events::SoundChange);
    _version->SetText(Entry().NativePlatform().GetVersion());
    _cheats->SetActive(Entry().NativePlatform().DebugMode());
}

void OptionView::Connect(SwitchButton& button, bool on, Events change) {
    // Set before the listener is added, so the opening state does not reach it as a change by the
    // player.
    button.SetDefaultStatus(on ? SwitchStatus::On : SwitchStatus::Off);
    button.AddStatusListener({this, [this, change](SwitchStatus status) {
                                  // The sound is played only if Post reports success, so a switch
                                  // whose event is not accepted stays silent.
                                  if (Post(change, status == SwitchStatus::On)) PlayUISound("ui_switch_select");
                              }});
}

void OptionView::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close},
                   {"language_btn", Events::ShowLanguageList},
                   {"restore_btn", Events::Restore},
                   {"privacy_btn", Events::Privacy},
                   {"terms_btn", Events::Service},
                   {"clearData_btn", Events::ClearData},
                   {"addCash_btn", Events::AddCash},
                   {"gem_btn", Events::AddGem},
                   {"capacity_btn", Events::SetCapacity},
                   {"double_speedup_btn", Events::ThumbUp}});
}

}  // namespace game
