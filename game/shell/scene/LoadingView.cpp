/*
 * Moves the bar towards the progress reported so far, and lets the scene begin once the bar is
 * full and the blackboard says that the modules are loaded.
 */
#include "game/shell/scene/LoadingView.h"

#include "framework/bridges/privacy/PrivacyProcessor.h"
#include "framework/camera/CameraManager.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Camera.h"

namespace game {
namespace {

constexpr float ConsentShare = 0.2f;
constexpr float StepPerFrame = 0.008f;
constexpr float Full = 0.999f;

}  // namespace

void LoadingView::Update() {
    // `_completed` makes the consent share count once, though this runs every frame.
    if (const auto consent = PrivacyProcessor::Existing(); !_completed && consent && consent->Completed()) {
        _completed = true;
        AddProgress(ConsentShare);
    }
    float& fill = progressBar->fillAmount;
    // A fixed step per frame: filling the bar takes about 125 frames, however fast loading is.
    if (fill < _progress) fill += StepPerFrame;

    Blackboard& blackboard = Entry().Blackboard();
    if (fill > Full && blackboard.GetBoolValue(BlackboardType::SceneLoaded)) {
        blackboard.SetValue(BlackboardType::EnterScene, true);
        if (const auto world = Entry().Camera().GetCamera(SimWorldConst::WorldCamera)) world->SetEnabled(true);
        Node().Destroy();
    }
}

}  // namespace game
