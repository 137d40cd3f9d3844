// A passing notice whose content is any template, usually one made with the piece Toast. A notice lets taps through
// to what lies under it, unless it is a button itself: then a tap on it is its own, and closes the notice.
#pragma once

#include "game/shell/dialogs/NoticeView.h"

namespace game {

struct ToastViewData : UIArgs {
    explicit ToastViewData(std::string address) : templatePath(std::move(address)) {}
    std::string templatePath;
};

class ToastView : public NoticeView {
public:
    // Opens a toast with the template at that address. It closes itself.
    static void Show(std::string templatePath);

    void OnShow() override;

private:
    Ref<SceneObject> _root;

    DESCRIBE(ToastView, (NoticeView), _root)
};

}  // namespace game
