#include "game/shell/dialogs/ToastView.h"

#include "framework/ui/UIManager.h"
#include "platform/scene/Template.h"

namespace game {

void ToastView::Show(std::string templatePath) {
    Entry().UI().ShowUI("ToastView", Spawn<ToastViewData>(std::move(templatePath)));
}

void ToastView::OnShow() {
    NoticeView::OnShow();
    if (const auto content = LoadAsset<Template>(Data<ToastViewData>().templatePath)) content->Instantiate(_root);
}

}  // namespace game
