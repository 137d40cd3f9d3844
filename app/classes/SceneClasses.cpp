#include "app/Classes.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

using namespace platform;

void RegisterSceneClasses() {
    Assets::RegisterLoader("Template", [](Element declaration) {
        return std::make_shared<Template>(std::make_shared<Element>(std::move(declaration)));
    });
}

}  // namespace app
