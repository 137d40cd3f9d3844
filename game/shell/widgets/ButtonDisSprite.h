// Gives the button on its node another sprite and dull texts while it is disabled.
#pragma once

#include "game/Namespace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

class ButtonDisSprite : public Component {
public:
    static constexpr Color DisColor{0.478f, 0.513f, 0.501f, 1};

    Asset<Sprite> DisableSprite;
    DESCRIBE(ButtonDisSprite, (), DisableSprite)

    bool Interactable() const { return Node().GetComponent<Button>()->interactable; }
    void SetInteractable(bool interactable);

private:
    Asset<Sprite> _originalSprite;
    Color _originalColor;
};

}  // namespace game
