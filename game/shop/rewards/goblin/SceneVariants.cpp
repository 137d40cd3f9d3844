/*
 * Hands out goblins, cash and passers-by, reusing parked ones before it instantiates new ones.
 * Creating takes an object from its pool and starts it; removing moves it out of sight and puts it
 * at the back of the queue. The pools live in one shared static.
 */
#include "game/shop/rewards/goblin/SceneVariants.h"

#include <deque>

#include "framework/assets/SyncAssetBlock.h"
#include "game/service/ambient/Passerby.h"
#include "game/shop/rewards/goblin/Cash.h"
#include "game/shop/rewards/goblin/Goblin.h"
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
        // The pop also runs after the pass that finds an object, so what is taken has left the
        // queue. From a dead reference, A and B, this takes A and leaves B.
        for (; !taken && !_parked.empty(); _parked.pop_front()) taken = _parked.front();
        return taken;
    }

    // Does not look for duplicates: an object parked twice would be handed out twice.
    void Park(T& item) {
        item.Node().SetPosition(SimWorldConst::DefaultPosition);
        _parked.emplace_back(&item);
    }

private:
    std::deque<Ref<T>> _parked;
};

struct Pools {
    SyncAssetBlock assets;
    // Keyed by prefab, so a launcher gets back a passer-by of its own model.
    std::map<std::string, Pool<Passerby>> passersby;
    Pool<Goblin> goblins;
    Pool<Cash> cash;
};

template <class T>
Ref<T> TakeOrMake(Pool<T>& pool, std::string_view address) {
    const Ref<T> parked = pool.Take();
    return parked ? parked : Static<Pools>().assets.LoadAsset<Template>(address)->Instantiate<T>();
}

}  // namespace

void CreatePasserby(const PasserbyLauncher& launcher) {
    Pools& pools = Static<Pools>();
    Ref<Passerby> passerby = pools.passersby[launcher.prefab].Take();
    if (!passerby) {
        const Asset<Template> model = pools.assets.LoadAsset<Template>(launcher.prefab);
        // Without a model the trip is dropped, and the caller is not told.
        if (!model) return;
        // The component keeps the prefab's name, by which RemovePasserby finds the pool again.
        passerby = model->Instantiate()->AddComponent<Passerby>(launcher.prefab);
    }
    passerby->StartMove(launcher.actionPath, launcher.moveSpeed);
}

void RemovePasserby(Passerby& passerby) { Static<Pools>().passersby[passerby.Prefab()].Park(passerby); }

Ref<Goblin> CreateGoblin(float moveSpeed, Action start, Action end) {
    const auto goblin = TakeOrMake(Static<Pools>().goblins, "Assets/GameRes/GameScene/model/goblin/goblin.prefab");
    goblin->Setup(moveSpeed, std::move(start), std::move(end));
    return goblin;
}

void CreateCash(Vector3 position, Vector3 to, float duration) {
    TakeOrMake(Static<Pools>().cash, "Assets/GameRes/GameScene/model/goblin/cash.prefab")
        ->Spawn(position, to, duration);
}

void RemoveGoblin(Goblin& goblin) { Static<Pools>().goblins.Park(goblin); }

void RemoveCash(Cash& cash) { Static<Pools>().cash.Park(cash); }

}  // namespace game::SceneVariants
