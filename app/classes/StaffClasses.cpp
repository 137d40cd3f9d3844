/*
 * Registers the employee screens, the manager behind them and the three data models of the staff.
 * The order of the calls follows the themes.
 */
#include "app/Classes.h"
#include "game/staff/employees/AddonIncubatorModel.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/employees/FreeEmployeeModel.h"
#include "game/staff/employees/views/ChooseAddonView.h"
#include "game/staff/employees/views/EmployeeAddonDetailView.h"
#include "game/staff/employees/views/EmployeeDetailView.h"
#include "game/staff/employees/views/EmployeeView.h"
#include "game/staff/employees/views/FireDoubleCheckView.h"
#include "game/staff/employees/views/ObtainEmployeeView.h"
#include "game/staff/employees/views/TrainingAddonView.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterStaffClasses() {
    using namespace game;
    // One call can take the whole list, since Add accepts any number of classes. A new staff view
    // belongs in this list, and its header among the includes above.
    ComponentClasses::Add<QualityTint, EmployeePropertyView, EmployeeCard, StaffItemView, FireRewardView, EmployeeView,
                          EmployeeHireView, EmployeeStaffView, EmployeeDetailView, TrainingAddonView, TrainingModeView,
                          ChooseAddonView, EmployeeAddonDetailView, FireDoubleCheckView, ObtainEmployeeView>();
    Registry<IDataModel>::Add<FreeEmployeeModel>();
    Registry<IDataModel>::Add<AddonIncubatorModel>();

    // The manager and its model stand together, apart from the views.
    ComponentClasses::Add<EmployeeManager>();
    Registry<IDataModel>::Add<EmployeeModel>();
}

}  // namespace app
