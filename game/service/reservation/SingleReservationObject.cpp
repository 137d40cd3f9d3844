/*
 * Runs one appointment as a small state machine over a slot shared with its manager. A new offer
 * waits in Inactivity, accepting it starts a countdown, the countdown sends the guest into the
 * world, and the guest's report leads to a rating and a claimable reward. Progress that must
 * survive a restart is written into the slot, and dataSave follows each such write. Status itself
 * is not stored there, so the constructor works it out again from the end time and the claim flag.
 */
#include "game/service/reservation/SingleReservationObject.h"

#include "framework/timer/Timer.h"
#include "framework/util/RandomUtil.h"
#include "game/goals/gallery/Gallery.h"
#include "game/service/npc/Npc.h"

namespace game {
namespace {

using enum SingleReservationObject::ReservationStatus;

struct Rating {
    int gems;
    int thumbs;
};
constexpr std::array<Rating, 3> Ratings{{{1, 0}, {3, 1}, {5, 3}}};

// The remarks lie sector by sector, and within a sector rating by rating.
constexpr int FirstRemarkText = 50001;
constexpr int RemarksPerRating = 10;

}  // namespace

SingleReservationObject::SingleReservationObject(int serial, std::shared_ptr<SingleReservationModelInfo> slot,
                                                 Listeners listeners)
    : _serial(serial), _modelInfo(std::move(slot)), _listeners(std::move(listeners)) {
    // An end time of 0 marks an offer not yet accepted, so the status keeps its default,
    // Inactivity.
    if (_modelInfo->EndTime == 0) return;
    // Before the time is looked at, or a clock set back would bring a claimed guest again.
    if (_modelInfo->Receive) {
        _status = Close;
    } else if (_modelInfo->EndTime >= TimeUtil::GetTimeStamp()) {
        _status = Preparation;
        Prepare(RemainingTime());
    } else {
        _status = Complete;
        // A level of -1 means no rating was drawn yet. One that is already stored is kept, so
        // loading again can't reroll the reward.
        if (_modelInfo->ExtraBonusLevel == -1) RandomExtraBonus();
    }
}

int SingleReservationObject::RemainingTime() const {
    // Clamped at 0, so an end time already passed never gives a negative countdown.
    return ToInt(static_cast<double>(std::max<TimeStamp>(_modelInfo->EndTime - TimeUtil::GetTimeStamp(), 0)));
}

int SingleReservationObject::ExtraBonusGem() const {
    return Ratings.at(_modelInfo->ExtraBonusLevel).gems +
           Module<Gallery>()->GetAddonValue(GalleryAddon::ReservationGemAdd);
}

int SingleReservationObject::GetThumbNumber() const { return Ratings.at(_modelInfo->ExtraBonusLevel).thumbs; }

void SingleReservationObject::UpdateReservation(SectorType sector, std::int64_t cashBonus,
                                                const SimWorld::ActorList& actors) {
    _special = false;
    _specialCallback = nullptr;
    *_modelInfo = {.Customer = actors.Customer,
                   .Pet = actors.Pet,
                   .Name = actors.Name,
                   .CustomerAvatar = actors.Avatar,
                   .Sector = sector,
                   .CashBonus = cashBonus};
    // A countdown still running for the old offer would otherwise dispatch the new guest.
    _dispatchTimerHandle.Close();
    _listeners.dataSave();
    SetStatus(Inactivity);
}

void SingleReservationObject::SetSpecialCallback(Action complete) {
    _special = true;
    _specialCallback = std::move(complete);
}

void SingleReservationObject::AcceptReservation(int waitTime) {
    // Only an offer without an end time can be accepted, so a second call can't move the end or
    // start another countdown.
    if (_modelInfo->EndTime != 0) return;
    _modelInfo->EndTime = TimeUtil::GetTimeStamp() + waitTime;
    Prepare(waitTime);
    _listeners.dataSave();
    SetStatus(Preparation);
}

void SingleReservationObject::Prepare(int seconds) {
    _dispatchTimerHandle = Entry().Timer().OpenCountdownOneSecond(
        seconds, {this, &SingleReservationObject::OnDispatchActor}, true,
        {this, [this](double remaining) { _listeners.refreshTimer(_serial, remaining); }});
}

void SingleReservationObject::OnDispatchActor() {
    SetStatus(Processing);
    const SingleReservationModelInfo& slot = *_modelInfo;
    Module<SimWorld>()->DispatchActor(slot.Customer, slot.Pet, slot.Name, slot.Sector,
                                      {this, &SingleReservationObject::OnCompleteShow});
}

// The slot may hold a new offer by the time a stray report comes, so only a visit under way can end.
void SingleReservationObject::OnCompleteShow(Npc& guest) {
    if (_status != Processing) return;
    // The rating comes first, because the remark and the thumbs below are both read from it.
    RandomExtraBonus();
    guest.ShowMessageDialog(GetText(_modelInfo->ExtraBonusDesc));
    if (guest.RoomId != 0 && GetThumbNumber() > 0) Module<SimWorld>()->ThumbUp(guest.RoomId, GetThumbNumber());
    SetStatus(Complete);
}

void SingleReservationObject::RandomExtraBonus() {
    const int ratings = static_cast<int>(Ratings.size());
    const int level = RandomUtil::Range(0, ratings);
    // For sector value 2 and level 1 this gives 50001 + (1 * 3 + 1) * 10 = 50041, so the remark is
    // drawn from the ten texts starting there.
    const int first =
        FirstRemarkText + ((static_cast<int>(_modelInfo->Sector) - 1) * ratings + level) * RemarksPerRating;
    _modelInfo->ExtraBonusLevel = level;
    _modelInfo->ExtraBonusDesc = RandomUtil::Range(first, first + RemarksPerRating);
    _listeners.dataSave();
}

bool SingleReservationObject::GetReward() {
    if (_status != Complete) return false;
    // The claim is stored before the callback runs, and the status leaves Complete, so a second
    // call returns false.
    _modelInfo->Receive = true;
    _listeners.dataSave();
    SetStatus(Close);
    // Taken out of the field before it is called, so the callback can't run twice and may itself
    // set a new one.
    std::exchange(_specialCallback, nullptr)();
    return true;
}

void SingleReservationObject::SetStatus(ReservationStatus status) {
    _status = status;
    _listeners.statusChanged(_serial);
}

}  // namespace game
