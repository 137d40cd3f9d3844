/*
 * Keeps the owned pets in a save record and judges them against the pet table: which can be
 * collected, how far each mission is and what bonus a pet gives. A service in the right sector
 * raises a mission's progress, a complete mission is claimed for tokens, and only then can gems
 * buy the next level, which starts with a fresh record. View events drive claiming and buying.
 * Progress, claims and levels are saved as they change.
 */
#include "game/goals/gallery/Gallery.h"

#include <algorithm>

#include "framework/tables/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/goals/gallery/GalleryCollectView.h"
#include "game/goals/gallery/GalleryDetailView.h"
#include "game/goals/gallery/GalleryView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/world/SimWorld.h"
#include "platform/core/Log.h"

namespace game {
namespace {

void Track(ResourceTrackType type, ItemType item, int quantity, int petId) {
    Module<GameTrack>()->ResourceTrack({.trackType = type,
                                        .resType = item,
                                        .resSrouce = "pet_up",
                                        .quantity = quantity,
                                        .petID = std::to_string(petId)});
}

}  // namespace

void Gallery::Init() {
    _dataModel = LoadRecord<GalleryDataModel>();
    _dataTable = &Table<GalleryDataTable>(GalleryDataTable::TableName);
    for (auto& pet : _dataModel->galleryModelInfo) {
        // The level indexes the per-level lists through at(), so a saved value outside 0 to 4
        // could throw there.
        pet.level = std::clamp(pet.level, 0, GalleryInfo::MaxLevel);
        if (!GetGalleryInfo(pet.id)) Log::Warning("The gallery holds pet {}, which is in no table", pet.id);
    }
    // Every player has the first two, and with neither no customer could come.
    for (const int first : {GalleryDataModel::FirstCat, GalleryDataModel::FirstDog}) {
        if (FindOwned(first)) continue;
        Log::Warning("The gallery lacks pet {}, which every player has", first);
        _dataModel->galleryModelInfo.push_back({.id = first});
    }

    OnViewEvent<MainMenuView>(MainMenuView::Events::Gallery, &Gallery::ShowGalleryView);
    OnViewEvent<GalleryItemView>(GalleryItemView::Events::Collect, &Gallery::OnCollect);
    OnViewEvent<GalleryItemView>(GalleryItemView::Events::Avatar, &Gallery::OnAvatar);
    OnViewEvent<GalleryDetailView>(GalleryDetailView::Events::Claim, &Gallery::OnClaim);
    OnViewEvent<GalleryDetailView>(GalleryDetailView::Events::Upgrade, &Gallery::OnUpgrade);
    CloseOnViewEvent<GalleryView>();
    CloseOnViewEvent<GalleryDetailView>();
    CloseOnViewEvent<GalleryCollectView>();
}

Task<> Gallery::Load() {
    Module<SimWorld>()->AddPetGalleryServiceCallback({this, &Gallery::OnServiceComplete});
    return {};
}

Task<> Gallery::ShowGalleryView() { co_await ShowUI<GalleryView>("GalleryView"); }

const GalleryInfo* Gallery::GetGalleryInfo(int petId) const {
    const auto found = std::ranges::find(GalleryInfos(), petId, &GalleryInfo::id);
    return found == GalleryInfos().end() ? nullptr : &*found;
}

// The pointer goes into the record's vector, so it holds only until a pet is added.
GalleryModelInfo* Gallery::FindOwned(int petId) const {
    const auto found = std::ranges::find(_dataModel->galleryModelInfo, petId, &GalleryModelInfo::id);
    return found == _dataModel->galleryModelInfo.end() ? nullptr : &*found;
}

std::optional<Gallery::Mission> Gallery::FindMission(int petId) const {
    const GalleryInfo* info = GetGalleryInfo(petId);
    GalleryModelInfo* pet = FindOwned(petId);
    // The top level has no mission, and the mission lists have no entry for it.
    if (!info || !pet || pet->level >= GalleryInfo::MaxLevel) return std::nullopt;
    return Mission{*info, *pet};
}

// Only the first pet in the table with this bonus counts; the bonuses of several pets are not
// added up.
int Gallery::GetAddonValue(GalleryAddon addon) const {
    const auto carrier = std::ranges::find(GalleryInfos(), addon, &GalleryInfo::addonType);
    const GalleryModelInfo* pet = carrier == GalleryInfos().end() ? nullptr : FindOwned(carrier->id);
    return pet ? carrier->addonValue.at(pet->level) : 0;
}

int Gallery::GetPetLevel(int petId) const {
    const GalleryModelInfo* pet = FindOwned(petId);
    return pet ? pet->level : -1;
}

Gallery::PetStatus Gallery::GetPetStatus(int petId) const {
    // Ownership comes before stars, so a pet once collected stays active whatever the star count
    // is.
    if (FindOwned(petId)) return PetStatus::Active;
    const GalleryInfo* info = GetGalleryInfo(petId);
    return info && Module<Player>()->Star() >= info->requireStar ? PetStatus::Unlocked : PetStatus::ConditionsNotMet;
}

int Gallery::GetUpgradeCost(int petId) const {
    const GalleryInfo* info = GetGalleryInfo(petId);
    const int level = GetPetLevel(petId);
    // An unowned pet has level -1, so collecting it reads entry 0, while rising from level 2 reads
    // entry 3.
    return info && level < GalleryInfo::MaxLevel ? info->upgradeCost.at(level + 1) : 0;
}

bool Gallery::MissionIsComplete(int petId) const {
    const auto mission = FindMission(petId);
    // Without a mission the pet is unowned, at the top or unknown; of these only an unowned one
    // whose stars are reached counts as complete.
    return mission ? mission->pet.upgradeProgress >= mission->Target() : GetPetStatus(petId) == PetStatus::Unlocked;
}

bool Gallery::CanUpgrade(int petId) const {
    const GalleryModelInfo* pet = FindOwned(petId);
    // An owned pet must have its reward claimed first, since UpgradePet replaces its record and an
    // unclaimed reward would be lost.
    return MissionIsComplete(petId) && (!pet || pet->claimReward);
}

bool Gallery::HasMissionComplete() const {
    return std::ranges::any_of(GalleryInfos(), [this](const GalleryInfo& info) { return MissionIsComplete(info.id); });
}

bool Gallery::HasCanUnlock() const {
    return std::ranges::any_of(
        GalleryInfos(), [this](const GalleryInfo& info) { return GetPetStatus(info.id) == PetStatus::Unlocked; });
}

std::string Gallery::GetMissionDescription(int petId) const {
    const auto mission = FindMission(petId);
    if (!mission) return {};
    return GetText(mission->info.missionDescription.at(mission->pet.level), mission->Target(),
                   GetText(mission->info.name));
}

std::string Gallery::GetUpgradeProgress(int petId) const {
    const auto mission = FindMission(petId);
    if (!mission) return {};
    return StringUtil::Format("<color=#F02529>{0}</color>/{1}", mission->pet.upgradeProgress, mission->Target());
}

std::string Gallery::GetAddonValueStr(int petId) const {
    const GalleryInfo* info = GetGalleryInfo(petId);
    return info && FindOwned(petId) ? StringUtil::Format(info->addonSymbol, GetAddonValue(info->addonType)) : "";
}

std::string Gallery::GetNextAddonValueStr(int petId) const {
    const GalleryInfo* info = GetGalleryInfo(petId);
    // For an unowned pet this is level 0; at the top it stays at level 4.
    const int next = std::min(GetPetLevel(petId) + 1, GalleryInfo::MaxLevel);
    return info ? StringUtil::Format(info->addonSymbol, info->addonValue.at(next)) : "";
}

void Gallery::RefreshUpBadge() {
    // Skipped while the gallery window is open, whose OnShow has turned this badge off.
    if (!HasUI<GalleryView>()) Module<Player>()->SetGalleryNew(HasCanUnlock());
}

void Gallery::OnServiceComplete(int petId, SectorType sector) {
    const auto mission = FindMission(petId);
    // A service in a sector other than the current mission's changes nothing; the sector asked for
    // can differ from level to level.
    if (!mission || sector != mission->info.missionType.at(mission->pet.level)) return;
    // Equality lets the badge be set at most once per mission, at the service that reaches the
    // target. Later services still count, so progress can pass it, as in 12/10.
    if (++mission->pet.upgradeProgress == mission->Target() && !HasUI<GalleryView>())
        Module<Player>()->SetGalleryUp(HasMissionComplete());
    SaveRecord(_dataModel);
}

void Gallery::ClaimReward(int petId) {
    const auto mission = FindMission(petId);
    if (!mission || !MissionIsComplete(petId) || mission->pet.claimReward) return;
    const int reward = mission->info.missionReward.at(mission->pet.level);
    // Marked and saved before the tokens are paid, so a second claim returns early above.
    mission->pet.claimReward = true;
    SaveRecord(_dataModel);
    Module<Player>()->EarnItem(ItemType::Token, reward, RewardAnimationData::Create(Entry().UI().ScreenPosition()));
    Track(ResourceTrackType::Earn, ItemType::Token, reward, petId);
}

bool Gallery::UpgradePet(int petId) {
    if (!CanUpgrade(petId)) return false;
    // The fields left out fall back to their defaults, which clears the progress and the claim for
    // the new level's mission.
    if (GalleryModelInfo* pet = FindOwned(petId)) {
        *pet = {.id = petId, .level = pet->level + 1};
    } else {
        _dataModel->galleryModelInfo.push_back({.id = petId});
    }
    SaveRecord(_dataModel);
    return true;
}

bool Gallery::BuyLevel(int petId) {
    // The check comes first, so no gems are taken for a pet that cannot rise or be collected yet.
    if (!CanUpgrade(petId) || !Module<Player>()->ConsumeItem(ItemType::Gem, GetUpgradeCost(petId))) return false;
    UpgradePet(petId);
    if (const auto view = GetUI<GalleryView>()) view->RefreshItemView(petId);
    return true;
}

Task<> Gallery::OnCollect(GalleryCollectArg arg) {
    if (!BuyLevel(arg.petId)) co_return;
    co_await ShowUI<GalleryCollectView>("GalleryCollectView", Spawn<GalleryDetailViewData>(arg.petId));
}

Task<> Gallery::OnAvatar(GalleryCollectArg arg) {
    co_await ShowUI<GalleryDetailView>("GalleryDetailView", Spawn<GalleryDetailViewData>(arg.petId));
}

void Gallery::OnClaim(GalleryCollectArg arg) {
    ClaimReward(arg.petId);
    if (const auto view = GetUI<GalleryDetailView>()) view->RefreshView(false);
}

void Gallery::OnUpgrade(GalleryCollectArg arg) {
    // Read before buying, since afterwards the pet has its new level and this would give the next
    // price.
    const int cost = GetUpgradeCost(arg.petId);
    if (!BuyLevel(arg.petId)) return;
    Track(ResourceTrackType::Consume, ItemType::Gem, cost, arg.petId);
    if (const auto view = GetUI<GalleryDetailView>()) view->RefreshView(true);
}

}  // namespace game
