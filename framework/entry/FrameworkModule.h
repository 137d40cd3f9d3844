// The base of the framework's services. Each is a component of one persistent object, made in the ascending order of
// the full class names; it sets itself up in Awake.
#pragma once

#include "framework/entry/TypeUtility.h"
#include "platform/scene/Component.h"

namespace framework {

class FrameworkModule : public Component {
public:
    // Makes classes known as modules; app/classes does this before the entry is first used.
    template <class... Modules>
    static void Register() {
        (Registry<FrameworkModule>::Add<Modules>(TypeUtility::FullName(typeid(Modules))), ...);
    }
};

}  // namespace framework
