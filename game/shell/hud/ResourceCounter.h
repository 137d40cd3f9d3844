// One number of the resource bar. While icons fly towards it, it climbs to its amount one step for each that lands.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class ResourceCounter : public Component {
public:
    // The capacity matters only to a counter with a gauge.
    void SetAmount(std::int64_t amount, std::int64_t capacity = 0);
    // So many icons are on their way, and bring that much of the amount.
    void Expect(int icons, std::int64_t addition);
    void OnIconArrived();
    // Where icons fly to.
    Vector3 Position() const { return _icon->Position(); }

private:
    void Step();
    void Show(std::int64_t value);

    Ref<SceneObject> _icon;
    Ref<Text> _amountText;
    OptionalRef<Image> _gauge;
    bool _plainDigits = false;
    DESCRIBE(ResourceCounter, (), _icon, _amountText, _gauge, _plainDigits)

    std::int64_t _amount = 0;
    std::int64_t _capacity = 0;
    std::int64_t _addition = 0;
    int _refreshTotal = 0;
    int _refreshCount = 0;
    Tween _pop;
};

}  // namespace game
