/*
 * Runs the consent flow from a single persistent object. Awake waits for the region: outside the
 * consent region the game's own dialog follows, inside it the SDK's form, and a timeout ends the
 * flow without either. The listeners lead from step to step through their callbacks, and
 * _completed records that the game may go on.
 */
#include "framework/bridges/privacy/PrivacyProcessor.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/privacy/PrivacyListeners.h"
#include "framework/bridges/privacy/PrivacyModule.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "platform/core/Static.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

enum FormStatus { LeftToGame = 1, NotPersonalized = 2, Granted = 3 };

template <class T>
Ref<T> CreateOnOwnObject() {
    // Named after the type and created without a parent.
    return SceneObject::Create(TypeName<T>())->template AddComponent<T>();
}

PrivacyModule& Privacy() { return TnFrameworkEntry::Privacy(); }

}  // namespace

PrivacyProcessor& PrivacyProcessor::GetInstance() {
    auto& processor = Static<Ref<PrivacyProcessor>>();
    if (!processor) {
        processor = CreateOnOwnObject<PrivacyProcessor>();
        processor->Node().MakePersistent();
    }
    return *processor;
}

// Null if GetInstance has not created it yet.
Ref<PrivacyProcessor> PrivacyProcessor::Existing() { return Static<Ref<PrivacyProcessor>>(); }

void PrivacyProcessor::Awake() {
    CreateOnOwnObject<PrivacyGeoListener>()->AddGeoListener({this, &PrivacyProcessor::OnShowPrivacy},
                                                            {this, &PrivacyProcessor::OnTimeOut});
}

void PrivacyProcessor::OnShowPrivacy(bool isEu) {
    if (!isEu) return AskInOwnDialog();
    Privacy().RequestPrivacy();
    CreateOnOwnObject<UMPPrivacyListener>()->AddPrivacyListener({this, &PrivacyProcessor::OnUMPSelected});
    // The form stands above the game, so the game need not wait for it.
    _completed = true;
}

void PrivacyProcessor::OnUMPSelected(int status) {
    if (status == LeftToGame) return AskInOwnDialog();
    // Status 3 reports personalization as true, 2 as false; 1 has already gone to the game's
    // dialog.
    Privacy().TrackDma(true, status == Granted, true);
    if (status == Granted) Privacy().RequestAtt();
}

void PrivacyProcessor::AskInOwnDialog() {
    if (!Entry().Ads().IsAgreePrivacy()) Privacy().ShowConfirmView();
    // Created even when the player agreed before: the listener then finishes on its first update,
    // and OnAgree reports as usual.
    CreateOnOwnObject<CustomPrivacyListener>()->AddPrivacyListener({this, &PrivacyProcessor::OnAgree});
}

void PrivacyProcessor::OnAgree() {
    Privacy().RequestAtt();
    // Reached after the form's LeftToGame answer too, where _completed is already true.
    Privacy().TrackDma(false, true, true);
    _completed = true;
}

// The region stayed unknown, so no consent values are tracked.
void PrivacyProcessor::OnTimeOut() {
    Privacy().RequestAtt();
    _completed = true;
}

}  // namespace framework
