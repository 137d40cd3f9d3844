/*
 * Loads the product table and puts the Android billing handler on a child object.
 */
#include "framework/bridges/billing/BillingManager.h"

#include "framework/bridges/billing/BillingAndroidHandler.h"
#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"

namespace framework {

void BillingManager::Awake() {
    constexpr int StoreUnavailableText = 289;
    // The hook is read when the tip is due, so it may be set after Awake.
    const Action onUnavailable = {this, [this] { _showTips(StoreUnavailableText); }};

    // Filled before Setup, which builds the store's product list from it.
    FromJson(Assets::LoadResource<TextAsset>("IAP")->text, _iapDataTable);
    const auto object = SceneObject::Create("BillingHandler", &Node());
    _billingHandler = object->AddComponent<BillingAndroidHandler>(onUnavailable).Get();
    _billingHandler->Setup(_iapDataTable);
}

}  // namespace framework
