// Makes head displays and speech bubbles on demand, and keeps the idle ones for reuse.
#pragma once

#include <map>
#include <vector>

#include "game/service/npc/HeadUpDisplay.h"
#include "platform/scene/Template.h"

namespace framework {
class AssetBlock;
}

namespace game {

class HUDFactory : public Object, public IDisplayAsset {
public:
    HUDFactory(AssetBlock& assetBlock, Ref<SceneObject> root) : _assetBlock(assetBlock), _root(std::move(root)) {}

    Task<> Preload();

    // An idle display is reused for the same content only, or for any when `content` is empty.
    Ref<Display> GetDisplay(HUDType type, const std::string& content) override;
    CustomerMessageDialog& GetMessageDialog() override;
    void RecycleDisplay(HUDType type, Display& display) override;

private:
    void RecycleMessageDialog(CustomerMessageDialog& dialog);

    AssetBlock& _assetBlock;
    Ref<SceneObject> _root;
    std::map<HUDType, Asset<Template>> _huds;
    Asset<Template> _messageDialog;
    std::map<HUDType, std::vector<Ref<Display>>> _cache;
    std::vector<Ref<CustomerMessageDialog>> _messageDialogs;
};

}  // namespace game
