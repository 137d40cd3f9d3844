// The screen that covers the start-up. It lies in the scene, and removes itself once all is loaded and its bar is full.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Image.h"

namespace game {

class LoadingView : public UIController {
public:
    // A share of the whole bar.
    void AddProgress(float progress) { _progress += progress; }
    void ShowLoading(bool enable) { loadingText->SetActive(enable); }

private:
    void Update() override;

    Ref<Image> progressBar;
    Ref<SceneObject> loadingText;
    DESCRIBE(LoadingView, (), progressBar, loadingText)

    float _progress = 0;
    bool _completed = false;
};

}  // namespace game
