#include "game/shop/rewards/goblin/SceneVariants.h"

#include <deque>

#include "framework/assets/SyncAssetBlock.h"
#include "game/service/ambient/Passerby.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Static.h"
#include "platform/scene/Template.h"

namespace game::SceneVariants {
namespace {

template <class T>
class Pool {
public:
    // The one that has waited longest, or null. Those of a scene that has gone are passed over.
    Ref<T> Take() {
        Ref<T> taken;
        for (; !taken && !_parked.empty(); _parked.pop_front()) taken = _parked.front();
        return taken;
    }

    void Park(T& item) {
        item.Node().SetPosition(SimWorldConst::DefaultPosition);
        _parked.emplace_back(&item);
    }

private:
    std::deque<Ref<T>> _parked;
};

struct Pools {
    SyncAssetBlock assets;
    std::map<std::string, Pool<Passerby>> passersby;
};

}  // namespace

void CreatePasserby(const PasserbyLauncher& launcher) {
    Pools& pools = Static<Pools>();
    Ref<Passerby> passerby = pools.passersby[launcher.prefab].Take();
    if (!passerby) {
        const Asset<Template> model = pools.assets.LoadAsset<Template>(launcher.prefab);
        if (!model) return;
        passerby = model->Instantiate()->AddComponent<Passerby>(launcher.prefab);
    }
    passerby->StartMove(launcher.actionPath, launcher.moveSpeed);
}

void RemovePasserby(Passerby& passerby) { Static<Pools>().passersby[passerby.Prefab()].Park(passerby); }

}  // namespace game::SceneVariants
