/*
 * Swaps the look of a button along with its interactable flag, keeping the enabled look to restore
 * it later.
 */
#include "game/shell/widgets/ButtonDisSprite.h"

#include "platform/ui/Text.h"

namespace game {

void ButtonDisSprite::SetInteractable(bool interactable) {
    const Ref<Image> image = Node().GetComponent<Image>();
    const std::vector<Ref<Text>> texts = Node().GetComponentsInChildren<Text>();
    // The old state decides: disabling twice must not store the disabled look as the original.
    if (std::exchange(Node().GetComponent<Button>()->interactable, interactable)) {
        if (!texts.empty()) _originalColor = texts.front()->color;
        _originalSprite = image->sprite;
    }
    image->sprite = interactable ? _originalSprite : DisableSprite;
    for (const Ref<Text>& text : texts) text->color = interactable ? _originalColor : DisColor;
}

}  // namespace game
