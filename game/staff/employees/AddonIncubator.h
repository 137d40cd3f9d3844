// Trains employees. A training is paid for, takes its time and ends in a few offers, of which the player picks one: the
// employee gains that add-on, and their salary doubles.
#pragma once

#include "game/staff/employees/EmployeeDataEnquirer.h"
#include "platform/core/Delegate.h"

namespace game {

class AddonIncubator {
public:
    static constexpr int MaxAddons = 8;
    // Of rare add-ons, and of epic ones.
    static constexpr int MaxAddonsOfQuality = 3;

    // That employee's offers have been drawn.
    Signal<std::uint32_t> IncubationCompleted;

    explicit AddonIncubator(const EmployeeDataEnquirer& data) : _data(data), _model(*data.trainings) {}

    static int CostAfterTraining(int cost) { return static_cast<int>(std::min<std::int64_t>(2LL * cost, INT32_MAX)); }

    // Draws the offers of every training that has ended by the wall clock.
    void Update();

    // These three refuse before anything is paid.
    bool TrainingEmployee(std::uint32_t serial, int mode);
    // Ends a running training for gems.
    bool ImmediateCompletion(std::uint32_t serial);
    bool ChooseEmployeeAddon(std::uint32_t serial, int index);

    // None while the training runs. Offers that are due are drawn first.
    std::vector<EmployeeAddonModelInfo> GetOffers(std::uint32_t serial);

private:
    void DrawOffersIfDue(AddonIncubatorInfo& training);

    const EmployeeDataEnquirer& _data;
    AddonIncubatorModel& _model;
};

}  // namespace game
