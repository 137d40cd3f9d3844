// The amount that drops out of the cash counter when salaries are paid.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace game {

class DeductView : public Component {
public:
    void ShowDeduct(std::int64_t money) {
        deductText->SetText(fmt::format("-{}", money));
        anim->SetTrigger("show");
    }

private:
    Ref<Text> deductText;
    Ref<Animator> anim;

    DESCRIBE(DeductView, (), deductText, anim)
};

}  // namespace game
