// The base of the tabs, rows and blocks that room panels are made of.
#pragma once

#include "framework/input/InputHandler.h"
#include "game/Namespace.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class RoomData;

class PanelPart : public Component {
protected:
    // At once, and kept until the panel round this part closes.
    Asset<Sprite> LoadSprite(std::string_view address) const;
    // One of the part's own Events.
    void Post(EventID event, Payload payload = {}) const;
    // Names a row "addon_1" and its button "buy" "addon_1_buy", so that the tutorial can point at them.
    void NameRow(const std::string& name) const;
};

}  // namespace game
