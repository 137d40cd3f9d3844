/*
 * Starts the played scene: cameras and canvas first, then music, privacy and notifications, and
 * last the modules. The modules are made, loaded and told that loading is over in three separate
 * passes, so that a later pass can rely on the earlier one being finished for all of them. The
 * static helpers let other code push the loading bar on and place views over points of the world.
 */
#include "game/shell/scene/WorldScene.h"

#include "framework/audio/AudioManager.h"
#include "framework/bridges/Notification.h"
#include "framework/bridges/privacy/PrivacyProcessor.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/FrameworkConst.h"
#include "game/shell/scene/LoadingView.h"
#include "game/shell/scene/SceneConfig.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Application.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace game {
namespace {

// By name, so that the shell does not depend on the features. A module's Init may use those made before it; its Load
// may use every Init and the earlier loads.
// clang-format off
constexpr const char* CreationOrder[] = {
    "Player", "Gallery", "Balloon", "GameTrack", "SkillManager", "EmployeeManager", "TechnologyTree", "SimWorld",
    "ReservationManager", "Storyline", "GameMission", "GemReward", "GameShop", "BoostProfits", "AdRewardNoWaste",
    "AdRewardInstantFinish", "AdRewardCash", "GameEnvironment", "SeasonManager", "GameOffline", "GameGuide",
    "GameRoulette", "GemBank", "FortuneCat", "DailyReward", "CommentGuide"};
// Holds the same names as CreationOrder in another order. The assertion below compares only the
// lengths, so a new module has to be entered in both lists by hand; one that is missing here would
// be created but never loaded.
constexpr const char* LoadOrder[] = {
    "Player", "Balloon", "EmployeeManager", "TechnologyTree", "SimWorld", "SeasonManager", "GameTrack",
    "ReservationManager", "Storyline", "GameMission", "GemReward", "GameShop", "BoostProfits", "AdRewardNoWaste",
    "AdRewardInstantFinish", "AdRewardCash", "SkillManager", "GameEnvironment", "GameGuide", "GameOffline",
    "GameRoulette", "GemBank", "FortuneCat", "DailyReward", "CommentGuide", "Gallery"};
// clang-format on
static_assert(std::size(CreationOrder) == std::size(LoadOrder));

constexpr Vector3 CameraAngles{40, -135, 0};
constexpr float CameraNearPlane = -10;

// A registered class that is not a GameModule makes the cast throw, which ends in the failure
// message of Init.
std::unique_ptr<GameModule> CreateModule(const ComponentClass& type) {
    std::unique_ptr<Component> component = type.create();
    return std::unique_ptr<GameModule>(&dynamic_cast<GameModule&>(*component.release()));
}

}  // namespace

// Null once the loading screen has removed itself, which turns AddLoadingProgress into a no-op.
Ref<LoadingView> WorldScene::GetLoadingView() {
    const Ref<SceneObject> screen = Scene::FindWithTag("Loading");
    return screen ? screen->GetComponent<LoadingView>() : nullptr;
}

void WorldScene::AddLoadingProgress(float progress) {
    if (const auto view = GetLoadingView()) view->AddProgress(progress);
}

// Goes from the world to a screen point and from there into the space of the UI camera. The depth
// is replaced by that of the UI, so the result lies in its plane. Both cameras must exist, so this
// works only after CreateCameras.
Vector3 WorldScene::WorldToUI(Vector3 worldPosition) {
    const CameraManager& cameras = Entry().Camera();
    const Vector3 onScreen = cameras.GetCamera(SimWorldConst::WorldCamera)->WorldToScreenPoint(worldPosition);
    const Vector3 inUI = cameras.UICamera()->ScreenToWorldPoint(onScreen);
    return {inUI.x, inUI.y, Entry().UI().ScreenPosition().z};
}

// SceneBase detaches this task, so no caller would see an exception; it has to be caught here.
Task<> WorldScene::Init() {
    try {
        // Comes first because the canvas on the next line needs the UI camera made in it.
        CreateCameras();
        Entry().UI().CreateCanvas(Entry().Camera().UICamera());
        const Asset<AudioClip> music = co_await _assetBlock.LoadAssetAsync<AudioClip>(Music);
        Entry().Audio().PlayBg(music, true);
        // LoadingView looks this instance up and adds the consent share of the bar when it has
        // completed.
        PrivacyProcessor::GetInstance();
        Notification::RegisterNotificationChannel(NotificationChannel, "quilbet_channel", "quilbet_channel_desc");
        Notification::CancelAllNotifications();
        co_await Load();
    } catch (const std::exception& error) {
        // Better than a loading screen that never ends.
        Application::Fail(fmt::format("The game could not start: {}", error.what()));
    }
}

void WorldScene::CreateCameras() {
    loadingCanvas->SetCamera(Entry().Camera().CreateUICamera(true));
    loadingCanvas->sortingOrder = LoadingOrder;

    const Ref<Camera> camera = Entry().Camera().AddCamera(SimWorldConst::WorldCamera, true);
    // The loading screen hides the world, which would cost most of each loading frame in software; it turns the
    // camera on as it goes.
    camera->SetEnabled(false);
    camera->nearClipPlane = CameraNearPlane;
    camera->Node().SetRotation(Euler(CameraAngles));
    camera->Node().AddComponent<PhysicsRaycaster>()->eventMask = FrameworkConst::NotUILayerMask;

    const SceneModel& config = SceneConfig::Get();
    const auto controller = camera->Node().AddComponent<CameraController>();
    controller->MoveCameraTo(config.cameraPosition);
    controller->SetViewDistance(config.cameraZoom.x, config.cameraZoom.y, config.cameraZoom.z);
    // The height is set to zero explicitly, since only x and z of the table's value bound the
    // view.
    controller->SetBoundary(Vector3(0), {config.viewRect.x, 0, config.viewRect.z});
}

Task<> WorldScene::Load() {
    for (const char* name : CreationOrder) {
        // A name without a registered class is skipped, and the later passes skip it too because
        // the lookup gives null. The names must equal those that TypeName yields, as AddGameModule
        // uses these as keys.
        if (const ComponentClass* type = ComponentClasses::Find(name)) AddGameModule(CreateModule(*type));
    }
    for (const char* name : LoadOrder) {
        // Awaited one at a time, which is what makes LoadOrder binding.
        if (const auto module = GetGameModule(name)) co_await module->Load();
    }

    // Allows the loading screen to go, but the loop below does not suspend, so every OnLoad has
    // been called before the next frame can act on it.
    Entry().Blackboard().SetValue(BlackboardType::SceneLoaded, true);
    for (const char* name : LoadOrder) {
        if (const auto module = GetGameModule(name)) module->OnLoad();
    }
}

}  // namespace game
