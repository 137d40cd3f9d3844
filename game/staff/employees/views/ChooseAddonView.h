// The offers at the end of a training. Closing it keeps them.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

// Carries the add-ons on offer and the cost before and after into a view where one of them is
// picked. The view answers with SelectAddon and an index into NewAddons, or with Close, which
// carries no index.
struct ChooseAddonViewData : UIArgs {
    int OldCost = 0;
    int NewCost = 0;
    std::vector<EmployeeAddonRuntimeInfo> NewAddons;
};

class ChooseAddonView : public UIController {
public:
    enum class Events { Close, SelectAddon };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

private:
    void Select(int index);

    Asset<Template> _offer;
    Ref<SceneObject> _offers;
    Ref<Text> _oldCost, _newCost;
    DESCRIBE(ChooseAddonView, (), _offer, _offers, _oldCost, _newCost)

    int _index = 0;
};

}  // namespace game
