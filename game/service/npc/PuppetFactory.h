// Builds puppets from preloaded models, and gives every one of them its heartbeat each frame.
#pragma once

#include <map>
#include <span>

#include "game/service/npc/PuppetDataTable.h"
#include "game/service/npc/PuppetEntity.h"
#include "game/world/WorldTypes.h"
#include "platform/scene/Template.h"

namespace framework {
class AssetBlock;
}

namespace game {

class PuppetFactory : public Component {
public:
    static Ref<PuppetFactory> CreateFactory(AssetBlock& assetBlock);
    explicit PuppetFactory(AssetBlock& assetBlock) : _assetBlock(assetBlock) {}

    Task<> Preload(std::span<const PuppetInfo> puppets);

    // These log an error and give null when a row or a model is missing.
    Ref<PuppetEntity> CreatePuppet(const PuppetInfo& row);
    Ref<PuppetEntity> CreatePuppet(int employeeId, SectorType sector);

protected:
    void Awake() override;

private:
    using Models = std::map<int, Asset<Template>>;

    void Update() override;
    Ref<PuppetEntity> Enliven(SceneObject& body, int genders, const std::vector<std::string>& animators);

    AssetBlock& _assetBlock;
    Ref<SceneObject> _root;
    std::map<std::string, Asset<AnimatorController>> _animators;
    Models _puppets;
    Models _employeeHeads;
    Models _workWear;
    Asset<Template> _shadow;
    std::vector<Ref<PuppetEntity>> _entities;
};

}  // namespace game
