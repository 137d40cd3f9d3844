/*
 * Holds two scene components: one cleans up and moves on to the next scene, the other fits the
 * canvas to the screen's shape.
 */
#include "framework/util/SceneComponents.h"

#include "framework/assets/AssetManager.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace framework {

void SceneClean::Awake() {
    Tween::KillAll();
    AssetManager::Loader().UnloadAllUnused();
}

void SceneClean::Start() { Scene::LoadAsync("Lacnch").Detach(); }

void ScreenAdapter::Start() {
    constexpr float WideFrom = 1.5f;
    // A 2000 by 1000 screen has ratio 2 and gets 1; a square one gets 0.
    const bool isWide = Screen::Size().x / Screen::Size().y >= WideFrom;
    Node().GetOrAddComponent<CanvasScaler>()->matchWidthOrHeight = isWide ? 1 : 0;
}

}  // namespace framework
