// The root of the one scene that is played. It sets up cameras, music and consent, then makes and loads the modules.
#pragma once

#include "game/shell/scene/SceneBase.h"

namespace platform {
class Canvas;
}

namespace game {

class LoadingView;

class WorldScene : public SceneBase {
public:
    static constexpr const char* Music = "Assets/GameRes/Sounds/pet_bgm.wav";
    static constexpr const char* NotificationChannel = "quilbet";
    // The sorting order of the loading screen.
    static constexpr int LoadingOrder = 9999;

    // Null once the loading screen has gone.
    static Ref<LoadingView> GetLoadingView();
    // Moves the loading screen's bar on by that share, if there is one.
    static void AddLoadingProgress(float progress);

    // The point of the views that lies over that point of the world: where a fly-in from there starts.
    static Vector3 WorldToUI(Vector3 worldPosition);

private:
    Task<> Init() override;
    Task<> Load() override;
    void CreateCameras();

    Ref<Canvas> loadingCanvas;
    AssetBlock _assetBlock;

    DESCRIBE(WorldScene, (), loadingCanvas)
};

}  // namespace game
