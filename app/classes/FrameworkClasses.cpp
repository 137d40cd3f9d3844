/*
 * Makes the framework's parts known by kind: loaders for two sorts of asset, components that
 * scenes may carry, and modules. Components go through ComponentClasses and modules through
 * FrameworkModule, so a new class has to join the call that fits its kind. The core set comes
 * first and the bridges to ads, billing, privacy and native services follow.
 */
#include "app/Classes.h"
#include "framework/audio/AudioManager.h"
#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/billing/BillingManager.h"
#include "framework/bridges/native/NativePlatformManager.h"
#include "framework/bridges/privacy/PrivacyModule.h"
#include "framework/camera/CameraManager.h"
#include "framework/entry/ObjectManager.h"
#include "framework/events/EventCenter.h"
#include "framework/fsm/FsmManager.h"
#include "framework/input/InputEventDispatcher.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/DataModelManager.h"
#include "framework/tables/DataTableManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "framework/util/SceneComponents.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/sdk/SdkSheet.h"
#include "platform/ui/CanvasScaler.h"

namespace app {

using namespace framework;

void RegisterFrameworkClasses() {
    Assets::RegisterLoader("View", LoadView);
    // Only the element's text reaches the material, so nothing else written in such a declaration
    // has an effect on it.
    Assets::RegisterLoader("Material", [](const Element& source) { return std::make_shared<Material>(source.text); });
    ComponentClasses::Add<FrameworkModuleEntry, FrameworkSetting, ACES, CanvasScaler, PackageTime, SceneClean,
                          ScreenAdapter>();
    FrameworkModule::Register<AudioManager, CameraManager, DataModelManager, DataTableManager, EventCenter, FsmManager,
                              InputEventDispatcher, LocalizationManager, ObjectManager, Timer, UIManager>();

    // The bridge group has both kinds as well: one component, then four modules.
    ComponentClasses::Add<SdkSheet>();
    FrameworkModule::Register<AdsManager, BillingManager, NativePlatformManager, PrivacyModule>();
}

}  // namespace app
