// One appointment, from the offer through the guest's visit to the claim.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/service/reservation/ReservationModel.h"
#include "game/world/SimWorld.h"

namespace game {

class SingleReservationObject : public Object {
public:
    enum class ReservationStatus : std::uint8_t { Inactivity, Preparation, Processing, Complete, Close };

    // How an appointment tells its manager what happens to it.
    struct Listeners {
        Delegate<void(int serial)> statusChanged;
        Action dataSave;
        Delegate<void(int serial, double remaining)> refreshTimer;
    };

    // Takes its status from the slot. One whose guest was due while the game was closed is complete without a visit.
    SingleReservationObject(int serial, std::shared_ptr<SingleReservationModelInfo> slot, Listeners listeners);

    int Serial() const { return _serial; }
    ReservationStatus Status() const { return _status; }
    const SingleReservationModelInfo& Info() const { return *_modelInfo; }
    // A story's appointment.
    bool Special() const { return _special; }
    bool Show() const { return _status != ReservationStatus::Close; }
    bool CanRefresh() const { return !_special && (_status == ReservationStatus::Inactivity || !Show()); }
    // Until the guest sets out.
    int RemainingTime() const;
    // These two need the rating.
    int ExtraBonusGem() const;
    int GetThumbNumber() const;

    // Makes it a new offer.
    void UpdateReservation(SectorType sector, std::int64_t cashBonus, const SimWorld::ActorList& actors);
    void SetSpecialCallback(Action complete);
    void AcceptReservation(int waitTime);
    // Marks the reward claimed. False unless there was one to claim.
    bool GetReward();

private:
    void Prepare(int seconds);
    void OnDispatchActor();
    void OnCompleteShow(Npc& guest);
    void RandomExtraBonus();
    void SetStatus(ReservationStatus status);

    int _serial;
    std::shared_ptr<SingleReservationModelInfo> _modelInfo;
    Listeners _listeners;
    ReservationStatus _status = ReservationStatus::Inactivity;
    bool _special = false;
    Action _specialCallback;
    TimerHandle _dispatchTimerHandle;
};

}  // namespace game
