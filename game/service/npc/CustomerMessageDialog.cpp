/*
 * Runs one bubble from pop-up to hand-back: the tween grows it, holds it and shrinks it, while
 * LateUpdate keeps it beside its target.
 */
#include "game/service/npc/CustomerMessageDialog.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr Vector3 Offset{5, 9.37f, 5};
constexpr float PopSeconds = 0.2f;
constexpr float HoldSeconds = 6;

}  // namespace

void CustomerMessageDialog::Show(Ref<SceneObject> target, const std::string& text) {
    _target = std::move(target);
    _content->SetText(text);
    _bubble->SetLocalScale(Vector3(0));
    Tween(this, ScaleTo(_bubble, 1, PopSeconds, Ease::OutBack))
        .Wait(HoldSeconds)
        .Append(ScaleTo(_bubble, 0, PopSeconds, Ease::InQuad))
        .OnComplete([this] {
            // Cleared before the callback, or LateUpdate would pull the bubble back from wherever
            // the receiver of onDone puts it.
            _target = nullptr;
            onDone(*this);
        });
}

void CustomerMessageDialog::LateUpdate() {
    if (_target) Node().SetPosition(_target->Position() + Offset);
}

}  // namespace game
