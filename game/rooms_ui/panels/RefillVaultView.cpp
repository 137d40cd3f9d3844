/*
 * Reads the cash, the refills left and the gem price once, when the panel is shown; only the video
 * button's availability is checked again in each Update.
 */
#include "game/rooms_ui/panels/RefillVaultView.h"

#include "framework/util/UnitConversion.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

constexpr int RefillsLeftText = 271;

}  // namespace

void RefillVaultView::OnShow() {
    UIController::OnShow();
    const std::int64_t cash = Module<Player>()->Cash();
    const std::int64_t capacity = Module<Player>()->CashCapacity();
    _cashTxt->SetText(UnitConversion::Convert(cash) + "/" + UnitConversion::Convert(capacity));
    // The casts keep the fraction: 300 of 1200 gives 0.25, where integers would give 0. A capacity
    // of 0 shows an empty bar instead of dividing by it.
    _vaultFillImg->fillAmount = capacity > 0 ? Clamp01(static_cast<float>(cash) / static_cast<float>(capacity)) : 0;

    const SimWorldData& world = Module<SimWorld>()->Data();
    SetText(_adLimitTxt, RefillsLeftText, fmt::format("{}/{}", world.Model().FillLimit, world.Info().RefillLimit));
    _gemTxt->SetText(std::to_string(world.Info().RefillGem));
}

void RefillVaultView::Update() { _adBtn->available = Module<SimWorld>()->Data().Model().FillLimit > 0; }

}  // namespace game
