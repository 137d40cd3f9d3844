// Shows what the player gains: as an amount that pops up over the world, or as icons that fly to the resource bar.
#pragma once

#include <deque>

#include "framework/assets/AssetBlock.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "game/shell/player/RewardAnimationData.h"
#include "platform/scene/Template.h"

namespace game {

class PayEffect;
class ResourceBar;

class GainEffects : public Component {
public:
    // Nothing is shown before this has finished.
    Task<> Load(Ref<ResourceBar> resourceBar);

    // `number` is what was earned, `realAddition` what of it fitted into the wallet.
    void Play(ItemType itemType, std::int64_t number, std::int64_t realAddition, const RewardAnimationData& start);
    void PlayStar(Vector3 position) { FlyIn("Star", 1, 1, position); }

private:
    void FlyIn(std::string_view itemName, std::int64_t number, std::int64_t realAddition, Vector3 position);
    void PopUp(std::int64_t cash, Vector3 position);

    AssetBlock _assetBlock;
    Ref<ResourceBar> _resourceBar;
    Asset<Template> _payEffect;
    std::deque<Ref<PayEffect>> _payEffectCache;
};

}  // namespace game
