#include "app/Classes.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterRoomsUiClasses() {}

}  // namespace app
