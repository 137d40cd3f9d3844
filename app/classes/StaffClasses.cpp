#include "app/Classes.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyTree.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterStaffClasses() {
    using namespace game;
    ComponentClasses::Add<EmployeeManager, TechnologyTree>();
    Registry<IDataModel>::Add<EmployeeModel>();
    Registry<IDataModel>::Add<TechnologyModel>();
    Registry<IDataModel>::Add<TechnologyIncubatorModel>();
}

}  // namespace app
