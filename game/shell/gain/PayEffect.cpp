/*
 * Plays one cash pop-up on a reusable node, which it resets, shows, hides and then hands back.
 */
#include "game/shell/gain/PayEffect.h"

#include "platform/ui/UITweens.h"

namespace game {
namespace {

// Mostly towards the camera, so that no wall hides the effect.
constexpr Vector3 Offset{5, 8.3f, 5};
constexpr Vector3 MoveUp{0, 2, 0};

}  // namespace

void PayEffect::PayMoney(Vector3 position, std::string_view money, Action recycle) {
    Node().SetActive(true);
    Node().SetPosition(position + Offset);
    MoneyText->SetText(fmt::format("+{}", money));
    // The last run left the text raised, so its colour and place are reset before each start.
    MoneyText->color.a = 0;
    MoneyTextTransform->SetLocalPosition(Vector3(0));
    ParticleSystem->Play();
    _sound->Play();

    // The text appears from 0.3 to 0.6 seconds, rises until 1.3, and fades from 3 to 3.2. The node
    // is hidden before it is recycled.
    Tween(this)
        .Insert(0.3f, FadeTo(MoneyText, 1, 0.3f))
        .Insert(0.3f, MoveTo(MoneyTextTransform, Node().Position() + MoveUp, 1))
        .Insert(3, FadeTo(MoneyText, 0, 0.2f))
        .Call([this] { Node().SetActive(false); })
        .OnComplete(std::move(recycle));
}

}  // namespace game
