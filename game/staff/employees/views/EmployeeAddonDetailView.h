// Explains one add-on of an employee. A tap anywhere closes it.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

// Holds one add-on and hands it to a property widget when the view is shown. The view's one event
// is Close.
struct EmployeeAddonDetailViewData : UIArgs {
    // Taken by value and moved in, so the view data doesn't depend on the caller's object staying
    // alive.
    explicit EmployeeAddonDetailViewData(EmployeeAddonRuntimeInfo addon) : Addon(std::move(addon)) {}

    EmployeeAddonRuntimeInfo Addon;
};

class EmployeeAddonDetailView : public UIController {
public:
    enum class Events { Close };

    void OnShow() override {
        UIController::OnShow();
        _addon->Show(Data<EmployeeAddonDetailViewData>().Addon);
    }
    void OnCloseView() override { Post(Events::Close); }

private:
    Ref<EmployeePropertyView> _addon;
    DESCRIBE(EmployeeAddonDetailView, (), _addon)
};

}  // namespace game
