// The ads handler for working without an SDK: every video is a two-second placeholder. Not chosen at run time.
#pragma once

#include "framework/bridges/ads/IAdsHandler.h"
#include "platform/scene/Template.h"

namespace framework {

class AdsEditorHandler : public Component, public IAdsHandler {
public:
    std::string VideoPlatform() override { return ""; }
    bool HasVideoAds() override { return true; }
    void ShowVideoAds() override { Play().Detach(); }
    void PurchaseARO(double) override {}
    void SetEventCallback(EventCallback callback) override { _eventCallback = std::move(callback); }
    void AgreePrivacy() override {}

private:
    Task<> Play() {
        const Ref<SceneObject> view = Assets::LoadResource<Template>("AdsView")->Instantiate(&Node());
        co_await Delay(2000);
        view->Destroy();
        _eventCallback(VideoEvent::AdsComplete, "development");
    }

    EventCallback _eventCallback;
};

}  // namespace framework
