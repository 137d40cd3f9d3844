// A row of buttons that each jump to the section of their name.
#pragma once

#include <string>

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace game {

class NavigationBar : public Component {
public:
    enum class Events { Click = 1 };
    using Callback = Delegate<void(const std::string& buttonName, float seconds)>;

    void RegisterEvents(Callback callback) { _clickCallback = std::move(callback); }

protected:
    void Awake() override;

private:
    void OnClick(const std::string& buttonName);

    Callback _clickCallback;
};

}  // namespace game
