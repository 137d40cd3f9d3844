// What the rewards rely on: a wheel without gaps, a goblin that gets to drop something, and dialogs that are popups.
#include "framework/ui/UITableConfig.h"
#include "game/goals/gallery/GalleryDataTable.h"
#include "game/shop/rewards/goblin/FortuneCat.h"
#include "game/shop/rewards/goblin/Goblin.h"
#include "game/shop/rewards/roulette/RouletteDataTable.h"
#include "game/world/SimWorldAssets.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Template.h"
#include "tools/content/ContentCheck.h"

namespace tools {

using namespace game;

// Checks what the reward code depends on and reports the rows that break it. The wheel's sectors
// must be equally wide, follow one another from angle 0 and leave both kinds of spin something to
// land on. The goblin's walk is measured on the real background parts, which are put into a scene
// for this and removed afterwards. Gallery bonuses that act as discounts must stay below 100, and
// the listed dialogs must be modal in the UI table.
CONTENT_RULE(RouletteSectors) {
    const std::vector<RouletteInfo>& sectors = check.Table<RouletteDataTable>("Roulette").RouletteInfos;
    // Eight sectors are 45 wide each. An empty table divides by a float zero, which gives
    // infinity; the loop is then skipped, and the weights, still zero, are reported at the end.
    const float width = 360 / static_cast<float>(sectors.size());
    int videoWeight = 0, gemWeight = 0;
    for (int index = 0; const RouletteInfo& sector : sectors) {
        const auto row = check.Row("Roulette", index);
        row.Text(sector.rewardName);
        row.Require(std::abs(sector.offset - width) < 0.01f, "offset must be the sector's width, {}", width);
        // Of eight sectors the first three belong at 0, 45 and 90. The index moves on only here,
        // after it has named the row.
        const float middle = width * static_cast<float>(index++);
        row.Require(std::abs(sector.angle - middle) < 0.01f, "angle must be {}", middle);
        row.Require(sector.Item() != ItemType::AdCoupon, "coupons in the wallet buy nothing");
        row.Require(sector.rewardType >= 1 && sector.rewardType <= RouletteInfo::EpicEmployee && sector.Amount(1) > 0,
                    "pays nothing");
        row.Require(sector.videoProbability >= 0 && sector.gemProbability >= 0, "has a negative weight");
        videoWeight += sector.videoProbability;
        gemWeight += sector.gemProbability;
    }
    check.Require(videoWeight > 0 && gemWeight > 0, "Roulette", "all", "both kinds of spin need a sector to land on");
}

CONTENT_RULE(GoblinWalksLongEnough) {
    constexpr float LeastDrops = 3;
    const auto* background =
        check.Table<SimWorldAssets>(SimWorldAssets::TableName).GetInfos(SimWorldConst::ModBackground);
    if (!background) return;
    const auto root = SceneObject::Create("background");
    // The parts must stand in the scene before the path is looked up by name.
    for (const AssetInfo& part : *background) Assets::Load<Template>(part.Path)->Instantiate(root);
    if (const auto path = WaypointPath::Find(Goblin::PathName)) {
        const std::vector<Vector3> points = path->Points();
        float length = 0;
        // Adds up the straight pieces between neighbouring points, so a path of a single point has
        // length 0.
        for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
        // Length over speed is the duration of the walk. With an interval of 2, it would have to
        // be more than 6.
        check.At("content/world/grounds.xml")
            .Require(length / FortuneCat::MoveSpeed > LeastDrops * Goblin::SpawnCashInterval,
                     "the goblin's walk is over before it has dropped much");
    }
    root->Destroy();
}

CONTENT_RULE(DiscountsLeaveSomething) {
    using enum GalleryAddon;
    const std::set discounts = {GoblinCDSubRatio, RouletteCDSub, RouletteGemSub, ExtraGemCDSub, GachaCDSub};
    for (const GalleryInfo& pet : check.Table<GalleryDataTable>(GalleryDataTable::TableName).GalleryInfos) {
        if (!discounts.contains(pet.addonType)) continue;
        check.Require(std::ranges::all_of(pet.addonValue, [](int percent) { return percent < 100; }),
                      GalleryDataTable::TableName, pet.id, "its bonus must stay below 100");
    }
}

CONTENT_RULE(RewardDialogsAreModal) {
    const std::set<std::string> dialogs = {
        "OfflineView",          "TmpSaveView",      "AdCashView",      "InstantFinishView", "NoWasteView",
        "BalloonGemRewardView", "BoostProfitsView", "DailyRewardView", "RouletteView",      "UserRateView"};
    for (const UITableInfo& view : FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos) {
        check.At(view.Template).Require(view.Modal || !dialogs.contains(view.UIName), "must be modal");
    }
}

}  // namespace tools
