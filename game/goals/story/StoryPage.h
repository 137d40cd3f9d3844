// What the pages of the story window share: the stories to show, and the window's pictures.
#pragma once

#include "framework/assets/SyncAssetBlock.h"
#include "game/goals/story/StoryData.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIElement.h"

namespace game {

class StoryPage : public UIElement {
public:
    // Both belong to the window, and so outlive its pages.
    void Init(const StoryData& data, SyncAssetBlock& assets) {
        _data = &data;
        _assets = &assets;
    }

protected:
    const StoryData& Data() const { return *_data; }
    Asset<Sprite> Picture(std::string_view address) const { return _assets->LoadAsset<Sprite>(address); }

private:
    const StoryData* _data = nullptr;
    SyncAssetBlock* _assets = nullptr;
};

}  // namespace game
