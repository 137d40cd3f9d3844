/*
 * Puts a given template into a notice when it opens, and makes it catch taps only if the template
 * holds buttons.
 */
#include "game/shell/dialogs/ToastView.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "platform/scene/Template.h"

namespace game {

void ToastView::Show(std::string templatePath) {
    Entry().UI().ShowUI("ToastView", Spawn<ToastViewData>(std::move(templatePath)));
}

void ToastView::OnShow() {
    NoticeView::OnShow();
    const auto content = LoadAsset<Template>(Data<ToastViewData>().templatePath);
    // Without a template the notice still opens, but empty, and the base class's behaviour is all
    // that remains.
    if (!content) return;
    const auto buttons = content->Instantiate(_root)->GetComponentsInChildren<ButtonObject>();
    if (buttons.empty()) return;
    _root->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    for (const Ref<ButtonObject>& button : buttons)
        button->AddListener({this, [this] { Entry().UI().CloseUI(Serial()); }});
}

}  // namespace game
