/*
 * Shows an amount at once, or counts up to it as icons land. Expect has to come before the
 * SetAmount that brings the new amount, or the number jumps straight to its end. Each
 * OnIconArrived then plays a pop that ends in Step, and the last Step clears the count and shows
 * the exact amount.
 */
#include "game/shell/hud/ResourceCounter.h"

#include "framework/util/UnitConversion.h"

namespace game {

void ResourceCounter::SetAmount(std::int64_t amount, std::int64_t capacity) {
    _amount = amount;
    _capacity = capacity;
    if (_refreshTotal == 0) Show(amount);
}

void ResourceCounter::Expect(int icons, std::int64_t addition) {
    _refreshTotal += icons;
    _addition += addition;
}

void ResourceCounter::OnIconArrived() {
    constexpr float PopScale = 1.2f, PopTime = 0.05f;
    // The running pop still owes its step.
    _pop.Complete();
    _pop = Tween(this, ScaleTo(_icon, PopScale, PopTime))
               .Append(ScaleTo(_icon, 1.0f, PopTime))
               .OnComplete({this, &ResourceCounter::Step});
}

void ResourceCounter::Step() {
    // With nothing expected the total is 0, so a stray arrival also ends here and merely shows the
    // amount.
    if (++_refreshCount >= _refreshTotal) {
        _addition = _refreshCount = _refreshTotal = 0;
        return Show(_amount);
    }
    const float share = static_cast<float>(_refreshCount) / static_cast<float>(_refreshTotal);
    // With an amount of 1000, of which 200 comes from four icons, the steps show 850, 900, 950 and
    // then 1000.
    const std::int64_t climbed = _amount - _addition + ToInt<std::int64_t>(share * static_cast<float>(_addition));
    // What was spent meanwhile can take the climb below zero, which a gauge cannot show.
    Show(_gauge && climbed <= 0 ? _amount : climbed);
}

void ResourceCounter::Show(std::int64_t value) {
    _amountText->SetText(_plainDigits ? std::to_string(value) : UnitConversion::Convert(value));
    if (_gauge) _gauge->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(_capacity));
}

}  // namespace game
