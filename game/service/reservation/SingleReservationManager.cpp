/*
 * Runs the life of appointments: offers are drawn when a countdown ends, accepted and claimed
 * through events of the view, and drawn again later. Each appointment object works on a slot
 * shared with the save record, except that of a story, which stands first in the list. View events
 * carry a serial, which Find turns into an appointment; changes come back through the listeners
 * set in CreateReservation, which update the tips and the open view. Two countdowns run beside
 * this, one for the offers and one for the daily video refreshes.
 */
#include "game/service/reservation/SingleReservationManager.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/tables/DataTableManager.h"
#include "framework/timer/Timer.h"
#include "framework/util/RandomUtil.h"
#include "game/goals/gallery/Gallery.h"
#include "game/goals/story/Storyline.h"
#include "game/service/reservation/ReservationReward.h"
#include "game/service/reservation/SingleReservationView.h"
#include "game/shell/player/Player.h"

namespace game {
namespace {

using Status = SingleReservationObject::ReservationStatus;
using View = SingleReservationView;

// About this much for each star, up to a fifth more or less, in whole hundreds.
std::int64_t RandomCashBonus() {
    constexpr float CashPerStar = 100;
    // The upper bound is left out, so this draws 0 or 1 and decides whether the spread is added or
    // taken away.
    const bool more = RandomUtil::Range(0, 2) == 1;
    const float spread = RandomUtil::Range(0.0f, 0.2f);
    const auto percent = static_cast<float>(Module<Gallery>()->GetAddonValue(GalleryAddon::ReservationRevenueAddRatio));
    // The addon raises the amount per star: with ten stars the base is 1000, and an addon of 20
    // percent makes it 1200.
    const float base = (percent / 100 * CashPerStar + CashPerStar) * static_cast<float>(Module<Player>()->Star());
    // Dividing by 100 before the conversion and multiplying after it is what leaves whole
    // hundreds. A base of 1000 ends between 800 and 1200.
    return ToInt<std::int64_t>((more ? 1 + spread : 1 - spread) * base / 100) * 100;
}

}  // namespace

void SingleReservationManager::Awake() {
    CloseOnViewEvent<View>();
    OnViewEvent<View>(View::Events::ReservationAccepted, &SingleReservationManager::OnAcceptReservation);
    OnViewEvent<View>(View::Events::AwardAccepted, &SingleReservationManager::OnGetReward);
    OnViewEvent<View>(View::Events::Refresh, &SingleReservationManager::OnRefreshReservation);

    _info = Table<SingleReservationDataTable>(SingleReservationDataTable::TableName).SingleReservationInfo;
    _reservationModel->ResetReservations(_info.MaxReservationNumber);
    // The objects share the record's slots, so what they change is what Save writes.
    for (const auto& slot : _reservationModel->SingleReservationModelInfos)
        _reservations.push_back(CreateReservation(slot));
    StartLimitTimer();
    // This needs the filled list. A new record has a next refresh time of 0, so its offers are
    // drawn at once; otherwise the countdown just goes on from the stored time.
    OnUpdateReservationTimeUp();
    SyncTips();
}

Task<> SingleReservationManager::ShowView() {
    co_await ShowUI<View>("SingleReservationView", Spawn<SingleReservationViewData>(this));
}

bool SingleReservationManager::AddStoryReservation(int customer, int pet, int customerName, SectorType sector,
                                                   Action complete) {
    // A story is put at the front, so looking there is enough. It relies on the table giving at
    // least one slot.
    if (_reservations.front()->Special() && _reservations.front()->Show()) return false;

    // Its slot is not in the record: after a restart the story asks again.
    const Appointment story = CreateReservation(std::make_shared<SingleReservationModelInfo>());
    // It joins the list before it is filled, so a status change reported meanwhile is already
    // counted by SyncTips.
    _reservations.insert(_reservations.begin(), story);
    story->UpdateReservation(sector, RandomCashBonus(),
                             Module<SimWorld>()->CreateActorList(customer, pet, customerName));
    story->SetSpecialCallback(std::move(complete));
    ReloadView();
    return true;
}

void SingleReservationManager::OnAcceptReservation(int serial) {
    if (const Appointment offer = Find(serial))
        offer->AcceptReservation(RandomUtil::Range(_info.WaitTimeMin, _info.WaitTimeMax));
    SyncTips();
}

void SingleReservationManager::OnGetReward(int serial) {
    const Appointment appointment = Find(serial);
    if (!appointment) return;

    std::optional<RewardAnimationData> cashFlight, gemFlight;
    // The positions are taken before the claim changes the cards. With the view closed both
    // flights stay empty, and the reward is paid all the same.
    if (const auto view = GetUI<View>()) {
        cashFlight = RewardAnimationData::Create(view->GetTotalCashPosition());
        gemFlight = RewardAnimationData::Create(view->GetGemRewardPosition());
    }
    // A second claim pays nothing, but it settles everything else once more.
    if (appointment->GetReward()) {
        PayReservationReward("appointment", ItemType::Cash, appointment->Info().CashBonus, cashFlight);
        if (const int gems = appointment->ExtraBonusGem())
            PayReservationReward("appointment", ItemType::Gem, gems, gemFlight);
        // The callbacks run after the payment and before a story's appointment leaves the list, so
        // they still find it there.
        _onClaimed();
        // A story's slot is used once, while the others stay to receive new offers. The local
        // pointer keeps the appointment alive until the end of the method.
        if (appointment->Special()) std::erase(_reservations, appointment);
    }
    ReloadView();
    SyncTips();
    UnlockStoryLine();
    Save();
}

Task<> SingleReservationManager::OnRefreshReservation() {
    // The video comes last, so none is shown when the day's refreshes are used up, and one that
    // fails costs no refresh.
    if (RefreshLimit() <= 0 || !Entry().Ads().HasVideoAds() || !co_await ShowVideo(VideoPage)) co_return;
    --_reservationModel->RefreshLimit;
    // The offers are made due now instead of being drawn here, so this refresh takes the same path
    // as a timed one, with its sound and a new countdown.
    _reservationModel->NextRefreshTime = TimeUtil::GetTimeStamp();
    Save();
    OnUpdateReservationTimeUp();
}

auto SingleReservationManager::CreateReservation(std::shared_ptr<SingleReservationModelInfo> slot) -> Appointment {
    // Serials count up from 1 and are not used twice by this manager, so a late event for a
    // removed appointment finds nothing instead of hitting another.
    return std::make_shared<SingleReservationObject>(
        ++_serial, std::move(slot),
        SingleReservationObject::Listeners{.statusChanged = {this, &SingleReservationManager::OnRefreshCell},
                                           .dataSave = {this, &SingleReservationManager::Save},
                                           .refreshTimer = {this, &SingleReservationManager::OnRefreshCellTime}});
}

auto SingleReservationManager::Find(int serial) const -> Appointment {
    const auto found = std::ranges::find(_reservations, serial, &SingleReservationObject::Serial);
    return found == _reservations.end() ? nullptr : *found;
}

void SingleReservationManager::StartLimitTimer() {
    // The allowance is refilled only when the stored day lies before today, so a restart on the
    // same day keeps what was left.
    if (const TimeStamp today = TimeUtil::GetTodayTimeStamp(); _reservationModel->RefreshTimeStamp < today) {
        _reservationModel->RefreshTimeStamp = today;
        _reservationModel->RefreshLimit = ReservationModel::DailyRefreshes;
    }
    // The extra second puts the next call past midnight, when today's time stamp has moved on: at
    // 23:59:50 the wait is 11 seconds.
    const auto untilMidnight = static_cast<double>(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp() + 1);
    Entry().Timer().OpenCountdownOneSecond(untilMidnight, {this, &SingleReservationManager::StartLimitTimer});
    if (const auto view = GetUI<View>()) view->RefreshLimit();
}

// When the time is due this very second, the countdown of 0 asks again each frame until the second has passed.
void SingleReservationManager::OnUpdateReservationTimeUp() {
    // A video refresh arrives while the countdown is still running, so the old one is closed
    // before another starts.
    _updateReservationTimerHandle.Close();
    const TimeStamp now = TimeUtil::GetTimeStamp();
    if (now > _reservationModel->NextRefreshTime) {
        Module<Player>()->PlayRingSound();
        UpdateReservation();
        ReloadView();
    }
    // This must come before the countdown is opened, because it sets the _remainingTime that
    // serves as its length, and it shows the new time in the view at once.
    OnRefreshCountdown(static_cast<double>(_reservationModel->NextRefreshTime - now));
    _updateReservationTimerHandle = Entry().Timer().OpenCountdownOneSecond(
        _remainingTime, {this, &SingleReservationManager::OnUpdateReservationTimeUp}, true,
        {this, &SingleReservationManager::OnRefreshCountdown});
}

void SingleReservationManager::UpdateReservation() {
    const Ref<SimWorld> world = Module<SimWorld>();
    const std::vector<SectorType> sectors = world->GetSectorOfBuildings();
    // The next time is set even if no slot can be refreshed or there are no sectors; the old
    // offers then stay until the following round.
    _reservationModel->NextRefreshTime = TimeUtil::GetTimeStamp() + _info.AutoRefreshTime;
    for (const Appointment& appointment : _reservations) {
        if (!appointment->CanRefresh() || sectors.empty()) continue;
        const SectorType sector = RandomUtil::Pick(sectors);
        const SimWorld::ActorList actors = world->RandomActorList(sector);
        appointment->UpdateReservation(sector, RandomCashBonus(), actors);
    }
    Save();
}

void SingleReservationManager::OnRefreshCountdown(double remaining) {
    _remainingTime = ToInt(remaining);
    if (const auto view = GetUI<View>()) view->RefreshUpdateReservationTime();
}

void SingleReservationManager::OnRefreshCell(int serial) {
    SyncTips();
    if (const auto view = GetUI<View>()) view->RefreshCell(serial);
}

void SingleReservationManager::OnRefreshCellTime(int serial, double remaining) {
    if (const auto view = GetUI<View>()) view->RefreshPreparationTime(serial, remaining);
}

void SingleReservationManager::ReloadView() {
    if (const auto view = GetUI<View>()) view->ReloadView();
}

void SingleReservationManager::SyncTips() const {
    const auto count = [this](Status status) {
        return static_cast<int>(std::ranges::count(_reservations, status, &SingleReservationObject::Status));
    };
    Module<Player>()->IdleReservationTips(count(Status::Inactivity) > 0);
    Module<Player>()->SetReservationClaimNumber(count(Status::Complete));
}

void SingleReservationManager::UnlockStoryLine() {
    // The exchange sets the flag and tells whether it was set before, so the storyline is unlocked
    // at the first claim only. The caller saves afterwards, which keeps the flag.
    if (!std::exchange(_reservationModel->OpenStory, true)) Module<Storyline>()->Unlock();
}

}  // namespace game
