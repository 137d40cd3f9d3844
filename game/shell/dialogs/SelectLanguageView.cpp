/*
 * Marks the current language in the button group, follows the player's choice in _selectLanguage,
 * and sends that value out with the confirm event without applying it here.
 */
#include "game/shell/dialogs/SelectLanguageView.h"

#include "game/shell/module/Sounds.h"

namespace game {

void SelectLanguageView::OnShow() {
    UIController::OnShow();
    _selectLanguage = Entry().Localization().Language();
    _controller->SetDefaultButton(static_cast<int>(_selectLanguage));
    _controller->AddChangeListener({this, [this](int id, bool tapped) {
                                        _selectLanguage = static_cast<Language>(id);
                                        // Other changes of the selection are stored too, but
                                        // silently.
                                        if (tapped) PlayUISound("ui_switch_select");
                                    }});
}

void SelectLanguageView::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close}, {"confirm_btn", Events::SelectLanguage, _selectLanguage}});
}

}  // namespace game
