// The wallet and the stars, and the only way to the head-up display, the fever and the common dialogs.
#pragma once

#include "game/shell/hud/MainMenuState.h"
#include "game/shell/module/GameModule.h"
#include "game/shell/player/ItemType.h"
#include "game/shell/player/RewardAnimationData.h"

namespace game {

class Fever;
class GainEffects;
class MainMenuView;
class MissionItemView;
class PlayerDialogs;
class PlayerModel;
class ResourceBar;
class TempSaveBtn;
struct MainMenuViewData;
struct UpgradeCoinLimitEvent;

class Player : public GameModule {
public:
    // Takes the new amount.
    using ItemListener = Delegate<void(std::int64_t)>;

    static constexpr int RevenuePerMinute = 5000;

    Task<> Load() override;
    void OnLoad() override;

    // The wallet. Every change is saved at once.

    std::int64_t GetItem(ItemType itemType) const;
    std::int64_t GetItemNumber(ItemType itemType) const { return GetItem(itemType); }
    bool CheckItem(ItemType itemType, std::int64_t value) const { return GetItem(itemType) >= value; }
    bool IsItemEnough(ItemType itemType, std::int64_t number) const { return CheckItem(itemType, number); }
    std::int64_t Cash() const { return GetItem(ItemType::Cash); }
    std::int64_t CashCapacity() const;
    bool CashFull() const { return Cash() == CashCapacity(); }
    // Whether cash is below `rate` percent of the capacity.
    bool CashLessRate(int rate) const;

    // Cash ends at no more than the capacity.
    void EarnItem(ItemType itemType, std::int64_t value, std::optional<RewardAnimationData> animationData = {});
    // False when the balance is short, which for gems offers the shop; with `force` it is emptied instead. A spend of
    // cash is reported to analytics, for that room.
    bool ConsumeItem(ItemType itemType, std::int64_t value, bool force = false, int roomId = 0);

    // Listeners run after every earn and every attempt to spend, and may use the wallet themselves.
    void AddItemChangeListener(ItemType itemType, ItemListener callback);
    void RemoveItemChangeListener(ItemType itemType, const ItemListener& callback);

    // The stars: summed by the world, not saved.

    int Star() const { return _star; }
    void SetStar(int star, std::optional<RewardAnimationData> animationData = {});
    void AddStarChangeCallback(Action callback) { _starChanged.Add(std::move(callback)); }
    void RemoveStarChangeCallback(const Action& callback) { _starChanged.Remove(callback); }

    // The fever.

    int GetCurFever() const;
    bool InFever() const;
    // The thumbs-up at that point of the world was tapped.
    void AddFever(Vector3 startPos);
    // It has reached the fever button.
    void OnAddFever();
    Vector3 GetFeverNodePos() const;

    // Dropped while another tip is showing.
    void ShowTipsDialog(std::string message);
    Task<> ShowPrivacyConfirmView();
    Task<> ShowExitDialog();

    // The main menu's buttons and badges. What is set before the menu has opened shows when it does.

    void SetMissionBadge(int missionNumber) { SetMenu(_menuState.missionBadge, missionNumber); }
    void SetTechBadgeNumber(int number) { SetMenu(_menuState.techBadgeNumber, number); }
    void SetReservationClaimNumber(int number) { SetMenu(_menuState.reservationClaimNumber, number); }
    void SetMessageNumber(int number) { SetMenu(_menuState.unReadNumber, number); }
    void IdleReservationTips(bool idle) { SetMenu(_menuState.reservationIdle, idle); }
    void SetReservationActive() { SetMenu(_menuState.reservationActive, true); }
    void SetMessageActive() { SetMenu(_menuState.messageActive, true); }
    void SetDailyRewardEnable(bool enable) { SetMenu(_menuState.dailyReward, enable); }
    void SetLocationEnable(bool enable) { SetMenu(_menuState.location, enable); }
    void SetGalleryNew(bool enable) { SetMenu(_menuState.galleryNew, enable); }
    void SetGalleryUp(bool enable) { SetMenu(_menuState.galleryUp, enable); }
    void SetBoostLimit() { SetMenu(_menuState.boostLimit, true); }
    void SetAdsTime(int seconds) { SetMenu(_menuState.adTime, seconds); }
    void EnableFever() { SetMenu(_menuState.fever, true); }

    // The rest of the head-up display. Before it has opened these do nothing, or give null or zero.

    // `buttonImage` is the address of the running season's icon.
    void SetSeasonView(bool show, std::string_view buttonImage);
    void UpdateSeasonViewTime(std::int64_t seconds);
    void UpgradeExpProgress(int exp, int totalExp);
    void UpdateSeasonViewClaim();
    void PlayRingSound();
    void PopMissionNotice();
    // Slides the whole display in or out.
    void PlayShowAnimation(bool show);

    // "campaign_welcome", "campaign_season", "campaign_gemsbank" or "campaign_roulette".
    Ref<SceneObject> GetCampaignParent(std::string_view name) const;
    Ref<SceneObject> GetMainMenuTransform() const;
    Ref<SceneObject> GetAdRewardNode() const;
    template <class T = MissionItemView>
    Ref<T> GetMissionItem() const {
        return FindInMenu<T>();
    }
    template <class T = TempSaveBtn>
    Ref<T> GetTempSaveBtn() const {
        return FindInMenu<T>();
    }

    void DeductMoney(std::int64_t money);
    // From 0 to 1; a negative progress hides the bar.
    void TechnologyProgress(float progress);
    void BuildProgress(float progress);
    void TechnologyComplete();
    void BuildingComplete();
    Vector3 GetTechCompletePos() const;
    Vector3 GetBuildingCompletePos() const;
    // Lifts the resource bar over a view that is placed at about that sorting order, and lets it down again.
    void ResetResourceBarOrder(int order);
    void RecoveryResourceBarOrder();
    // Reads the wallet, the builders and the research slots anew.
    void RefreshMainMenuView();

private:
    void Init() override;
    void CloseSubModuleDialog() override;

    void OnUpgradeCashCapacity(const UpgradeCoinLimitEvent& event);
    void SettleCapacity();
    void RefreshMainMenuViewData();
    Task<> OpenHud();
    void ShowMenuState();

    template <class T>
    void SetMenu(T& field, T value) {
        if (std::exchange(field, value) != value) ShowMenuState();
    }
    template <class T>
    Ref<T> FindInMenu() const {
        const Ref<SceneObject> menu = GetMainMenuTransform();
        return menu ? menu->GetComponentInChildren<T>(Include::Inactive) : nullptr;
    }

    // While modules load, the vault's capacity is announced again for each boost that turns up.
    struct StartUp {
        std::optional<std::int64_t> capacity;
        std::int64_t withheldCash = 0;
    };

    std::shared_ptr<PlayerModel> _playerModel;
    std::optional<StartUp> _startUp = StartUp();
    std::map<ItemType, Signal<std::int64_t>> _itemValueChangeEvents;
    int _star = 0;
    Signal<> _starChanged;

    std::shared_ptr<MainMenuViewData> _mainMenuViewData;
    MainMenuState _menuState;
    Ref<MainMenuView> _mainMenuView;
    Ref<ResourceBar> _resourceBar;

    Ref<Fever> _fever;
    Ref<GainEffects> _gains;
    Ref<PlayerDialogs> _dialogs;
};

}  // namespace game
