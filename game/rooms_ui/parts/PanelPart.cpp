/*
 * Gives panel parts their sprites, their way to send events and their node names, relying on a
 * UIController somewhere above the part.
 */
#include "game/rooms_ui/parts/PanelPart.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/UIController.h"
#include "platform/ui/Button.h"

namespace game {

Asset<Sprite> PanelPart::LoadSprite(std::string_view address) const {
    return Node().GetComponentInParent<UIController>()->LoadAsset<Sprite>(address);
}

void PanelPart::Post(EventID event, Payload payload) const {
    Entry().InputEventDispatcher().FireInputEvent(*this, event, std::move(payload));
}

// Call it once per row: the buttons' present names are kept behind the prefix, so a second call
// would prefix them again.
void PanelPart::NameRow(const std::string& name) const {
    Node().SetName(name);
    for (const Ref<Button>& button : Node().GetComponentsInChildren<Button>(Include::Inactive))
        button->Node().SetName(name + "_" + button->Node().Name());
}

}  // namespace game
