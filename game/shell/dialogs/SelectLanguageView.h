// The list of languages. Nothing changes until the choice is confirmed.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "game/shell/widgets/StatusButtonController.h"

namespace game {

class SelectLanguageView : public UIController {
public:
    enum class Events { Close, SelectLanguage };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;

private:
    Ref<StatusButtonController> _controller;
    DESCRIBE(SelectLanguageView, (), _controller)

    Language _selectLanguage = Language::Unspecified;
};

}  // namespace game
