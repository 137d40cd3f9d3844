/*
 * Puts the Android privacy handler on a child object; the module's calls need it, so Awake comes
 * first.
 */
#include "framework/bridges/privacy/PrivacyModule.h"

#include "framework/bridges/privacy/AndroidPrivacyHandler.h"
#include "platform/scene/SceneObject.h"

namespace framework {

void PrivacyModule::Awake() {
    _privacyHandler = SceneObject::Create("PrivacyHandler", &Node())->AddComponent<AndroidPrivacyHandler>().Get();
}

}  // namespace framework
