// Brings the debug panel into the scene, in debug runs only.
#pragma once

#include "framework/bridges/native/NativePlatformManager.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "game/Namespace.h"
#include "platform/scene/Template.h"

namespace game {

class GmMenu : public Component {
    void Start() override {
        if (Entry().NativePlatform().DebugMode()) Assets::LoadResource<Template>("DebugView")->Instantiate(&Node());
    }
};

}  // namespace game
