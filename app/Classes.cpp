/*
 * Runs the registration function of each area one after another in a fixed order, so that a single
 * call makes the names of all areas known.
 */
#include "app/Classes.h"

namespace app {

void RegisterClasses() {
    RegisterSceneClasses();
    RegisterUiClasses();
    RegisterMotionClasses();
    RegisterAudioClasses();
    RegisterFrameworkClasses();
    RegisterWidgetClasses();
    RegisterShellClasses();
    RegisterWorldClasses();
    RegisterServiceClasses();
    RegisterRoomsUiClasses();
    RegisterStaffClasses();
    RegisterResearchClasses();
    RegisterGoalsClasses();
    RegisterShopClasses();
    RegisterRewardClasses();
}

}  // namespace app
