#include "app/Classes.h"

namespace app {

void RegisterClasses() {
    RegisterSceneClasses();
    RegisterUiClasses();
    RegisterMotionClasses();
    RegisterAudioClasses();
    RegisterFrameworkClasses();
    RegisterShellClasses();
    RegisterWorldClasses();
    RegisterServiceClasses();
    RegisterRoomsUiClasses();
    RegisterStaffClasses();
    RegisterGoalsClasses();
    RegisterShopClasses();
}

}  // namespace app
