// A node that holds the models of some placement groups. It ends up showing what was asked for last, however requests
// overlap while their models load.
#pragma once

#include <string>
#include <vector>

#include "game/Namespace.h"
#include "platform/core/Task.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Template;
}

namespace game {

class SimWorld;
struct AssetInfo;

class ModelSlot : public Component {
public:
    static constexpr char NotFound[] = "[RoomView] LoadMods: Mod not found ! id = ";

    // A group that does not exist is logged, with `missing` before its name, and skipped.
    static Ref<ModelSlot> Create(std::string name, Ref<SceneObject> parent, SimWorld& world, std::string missing);
    // One model of a group, where its placement puts it.
    static Ref<SceneObject> Instantiate(const Template& model, const AssetInfo& placement, Ref<SceneObject> parent);
    ModelSlot(SimWorld& world, std::string missing) : _world(world), _missing(std::move(missing)) {}

    // What is shown stays until its replacement has loaded, and stays for good if the new list only adds to it.
    // Empty names are ignored. The task ends when the models stand, or a later request has taken over.
    Task<> Show(std::vector<std::string> groups);
    Task<> ShowIf(bool shown, const std::string& group);
    void Clear();
    // As Clear, but the models move up to the parent, to see themselves out.
    void Release();

    template <class T>
    Ref<T> Find() const {
        return Node().GetComponentInChildren<T>();
    }

private:
    Task<> Place();

    SimWorld& _world;
    std::string _missing;
    std::vector<std::string> _wanted;
    std::vector<std::string> _shown;
    Task<> _placing;
};

}  // namespace game
