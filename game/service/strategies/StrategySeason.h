// The seasons' rooms. Each has an attendant of its own, and earns season experience instead of cash.
#pragma once

#include "game/service/strategies/StrategyDesk.h"

namespace game {

class StrategySeason : public StrategyDesk {
public:
    // Those who wait here never lose patience.
    void Tick(float) override {}
    void Reset() override { Abandon(); }
    void UpgradeDone() override;
    void UpdateSpeed() override {}
    // The room's own attendant comes once it is built.
    void UpdateEmployee() override;
    bool CanPush() const override { return _staff && StrategyDesk::CanPush(); }

protected:
    explicit StrategySeason(PuppetType attendant) : _attendant(attendant) {}

    // A point on the way between the desk and the table.
    const SpikeInfo& PathPoint(int number) const;
    Task<> Operate();
    // Gives the season its experience. False when that has ended the season, and with it this service.
    bool ReportToSeason();
    void SeeOff();

private:
    PuppetType _attendant;
};

// The pet walks beside the attendant, and is scanned.
class StrategyLeo : public StrategySeason {
public:
    StrategyLeo() : StrategySeason(PuppetType::Leo) {}

    void Reset() override;
    void UpgradeDone() override;

private:
    Task<> Serve() override;
    Task<> LeadPetPast(int pathPoint);
    void Scan(bool scanning);

    bool _scanning = false;
};

// The pet has to be carried everywhere.
class StrategyFish : public StrategySeason {
public:
    StrategyFish() : StrategySeason(PuppetType::Fish) {}

private:
    Task<> Serve() override;
};

}  // namespace game
