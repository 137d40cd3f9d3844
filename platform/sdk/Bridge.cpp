#include "platform/sdk/Bridge.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalHelper.h"
#include "platform/sdk/LocalKeyValueStore.h"
#include "platform/sdk/LocalPrivacy.h"
#include "platform/sdk/LocalStore.h"

namespace platform {

BridgeObject::Value BridgeObject::Invoke(const std::string& method, const std::vector<Value>& arguments) {
    const auto* function = _methods.Find(method);
    if (!function) throw Error("The SDK has no method \"{}\"", method);
    return (*function)(arguments);
}

// These objects are static and shared, so what one caller sets, such as a handler's name, holds
// for the next.
Ref<BridgeObject> Bridge::Instance(const std::string& className) {
    if (className == "com.torvane.library.AdsManager") return &Static<LocalAds>();
    if (className == "com.torvane.library.AppBillingManager") return &Static<LocalStore>();
    if (className == "com.torvane.library.Helper") return &Static<LocalHelper>();
    if (className == "com.torvane.library.PrivacyManager") return &Static<LocalPrivacy>();
    if (className == "com.torvane.libmediation.TorvaneSDK") return &Static<LocalKeyValueStore>();
    throw Error("The SDK has no class \"{}\"", className);
}

void Bridge::SendMessage(std::string objectName, std::string message, std::string payload) {
    Application::Post([objectName = std::move(objectName), message = std::move(message), payload = std::move(payload)] {
        // Looked up on delivery, not on sending, so the receiver may appear or vanish in between;
        // a missing one is logged and the message dropped.
        const Ref<SceneObject> receiver = Scene::Find(objectName);
        if (!receiver) return Log::Error("No object \"{}\" for the message \"{}\"", objectName, message);
        receiver->SendMessage(message, payload);
    });
}

}  // namespace platform
