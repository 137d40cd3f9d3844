// The pet collection. A pet is collected for gems once the stars allow; from then on it comes with customers and gives
// its bonus. Serving it completes missions, each of which pays tokens and lets it rise a level.
//
// An id that is not in the table gives null, false, 0, -1 or an empty text.
#pragma once

#include "game/goals/gallery/GalleryDataModel.h"
#include "game/goals/gallery/GalleryDataTable.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct GalleryCollectArg {
    int petId = 0;
};

class Gallery : public GameModule {
public:
    enum class PetStatus { ConditionsNotMet, Unlocked, Active };

    Task<> Load() override;
    Task<> ShowGalleryView();

    // 0 when no owned pet carries that bonus.
    int GetAddonValue(GalleryAddon addon) const;
    // -1 for a pet that is not owned.
    int GetPetLevel(int petId) const;
    // Lights the main menu's badge if a pet can be collected.
    void RefreshUpBadge();

    const std::vector<GalleryInfo>& GalleryInfos() const { return _dataTable->GalleryInfos; }
    const GalleryInfo* GetGalleryInfo(int petId) const;
    PetStatus GetPetStatus(int petId) const;
    // The gems that collect the pet, or raise it a level.
    int GetUpgradeCost(int petId) const;
    // The mission of a pet that is not owned yet is to reach its stars.
    bool MissionIsComplete(int petId) const;
    bool CanUpgrade(int petId) const;
    bool HasMissionComplete() const;
    bool HasCanUnlock() const;

    std::string GetMissionDescription(int petId) const;
    std::string GetUpgradeProgress(int petId) const;
    std::string GetAddonValueStr(int petId) const;
    std::string GetNextAddonValueStr(int petId) const;

    // Pays the reward of a complete mission, once.
    void ClaimReward(int petId);
    // Collects the pet or raises it a level. The caller has taken the gems.
    bool UpgradePet(int petId);

private:
    // An owned pet with a level still to reach.
    struct Mission {
        const GalleryInfo& info;
        GalleryModelInfo& pet;

        int Target() const { return info.missionTarget.at(pet.level); }
    };

    void Init() override;

    GalleryModelInfo* FindOwned(int petId) const;
    std::optional<Mission> FindMission(int petId) const;
    void OnServiceComplete(int petId, SectorType sector);

    bool BuyLevel(int petId);
    Task<> OnCollect(GalleryCollectArg arg);
    Task<> OnAvatar(GalleryCollectArg arg);
    void OnClaim(GalleryCollectArg arg);
    void OnUpgrade(GalleryCollectArg arg);

    const GalleryDataTable* _dataTable = nullptr;
    std::shared_ptr<GalleryDataModel> _dataModel;
};

}  // namespace game
