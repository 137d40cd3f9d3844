// The salon and the clinic. The employee takes the pet off for a treatment while its owner waits on the sofa, and the
// trash that this leaves keeps the next customer out until a cleaner has been.
#pragma once

#include "game/service/strategies/StrategyDesk.h"

namespace game {

class StrategyTreatment : public StrategyDesk {
public:
    void UpdateEmployee() override;

protected:
    // From picking the pet up off its chair to the end of the work on it.
    virtual Task<> Treat() = 0;
    virtual bool SendsVipsOn() const = 0;
    // Whether the effect of the work stays on show while the employee changes, until the work is done.
    virtual bool KeepsEffectOffDuty() const = 0;

    void ShowEffect(std::string_view effect);
    // Ends the effect and the employee's sound.
    void EndEffect();

private:
    Task<> Serve() final;
    void HandBack();
};

class StrategySalon : public StrategyTreatment {
    Task<> Treat() override;
    bool SendsVipsOn() const override { return true; }
    bool KeepsEffectOffDuty() const override { return false; }
};

class StrategyClinic : public StrategyTreatment {
    Task<> Treat() override;
    bool SendsVipsOn() const override { return false; }
    // The preparation is only over when somebody has finished it.
    bool KeepsEffectOffDuty() const override { return true; }
};

}  // namespace game
