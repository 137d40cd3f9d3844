// A tab bar: at most one of its buttons is selected.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "game/shell/widgets/StatusButton.h"
#include "platform/scene/SceneObject.h"

namespace game {

class StatusButtonController : public Component {
public:
    std::vector<Ref<StatusButton>> StatusButtons;
    DESCRIBE(StatusButtonController, (), StatusButtons)

    // Selects the button of that id, or none, without telling the listener.
    void SetDefaultButton(int id);
    void AddChangeListener(Delegate<void(int id, bool selected)> callback) { _selectedCall = std::move(callback); }

protected:
    void Start() override;

private:
    void Select(Ref<StatusButton> button);
    void OnSelect(Ref<StatusButton> button, int id);

    Delegate<void(int, bool)> _selectedCall;
    Ref<StatusButton> _selectedButton;
};

}  // namespace game
