/*
 * Loads the models of named placement groups and stands them under one node. Show records the
 * request in _wanted and starts Place, which loads first and touches the scene only afterwards.
 * _shown lists the groups that stand, so it differs from _wanted while models load.
 */
#include "game/world/ModelSlot.h"

#include <algorithm>

#include "game/world/SimWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace game {

Ref<ModelSlot> ModelSlot::Create(std::string name, Ref<SceneObject> parent, SimWorld& world, std::string missing) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<ModelSlot>(world, std::move(missing));
}

Ref<SceneObject> ModelSlot::Instantiate(const Template& model, const AssetInfo& placement, Ref<SceneObject> parent) {
    // Components that start on enabling must find the model in its place.
    const Ref<SceneObject> instance = model.Instantiate(std::move(parent), false);
    instance->SetPositionAndRotation(placement.Position, placement.Rotation);
    instance->SetLocalScale(placement.Scale);
    instance->SetActive(true);
    return instance;
}

Task<> ModelSlot::Show(std::vector<std::string> groups) {
    // ShowIf passes an empty name for "nothing", which becomes an empty list here.
    std::erase(groups, "");
    if (groups != _wanted) {
        _wanted = std::move(groups);
        // The old request goes last, so that those who awaited it find the new one under way.
        std::exchange(_placing, Place()).Cancel();
    }
    return _placing;
}

Task<> ModelSlot::ShowIf(bool shown, const std::string& group) { return Show({shown ? group : std::string()}); }

void ModelSlot::Clear() { Show({}).Detach(); }

void ModelSlot::Release() {
    for (const auto& model : Node().Children()) model->SetParent(Node().Parent(), true);
    // Only after the models have moved out, since clearing destroys what is still below the node.
    Clear();
}

Task<> ModelSlot::Place() {
    // True if _shown is a prefix of _wanted. From {a, b} to {a, b, c} only c is loaded; {b, c}
    // replaces everything.
    const bool extends = std::ranges::mismatch(_shown, _wanted).in1 == _shown.end();

    std::vector<std::pair<const AssetInfo*, Task<Asset<Template>>>> loads;
    for (std::size_t i = extends ? _shown.size() : 0; i < _wanted.size(); ++i) {
        const auto* placements = _world.Data().Placements().GetInfos(_wanted[i]);
        if (!placements) {
            Log::Error("{}{}", _missing, _wanted[i]);
            continue;
        }
        for (const AssetInfo& placement : *placements) loads.emplace_back(&placement, _world.LoadModel(placement.Path));
    }
    // The loads were all requested above, so they overlap. A request cancelled while it waits here
    // has not changed the scene.
    for (const auto& load : loads) co_await load.second;

    if (!extends) Node().DestroyChildren();
    // Nothing below waits, so _shown and the node's children change together.
    _shown = _wanted;
    for (const auto& [placement, load] : loads) {
        if (const Asset<Template> model = load.Result()) Instantiate(*model, *placement, &Node());
    }
}

}  // namespace game
