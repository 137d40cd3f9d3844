/*
 * Draws one mission on a card that slides in from the left and back out again. SetData stores the
 * mission and fills the card, RefreshItemView reads the same mission again as it advances, and a
 * tap becomes an input event for others to act on. All of this hangs on _missionUnit: while it is
 * null, refreshes and taps do nothing.
 */
#include "game/goals/missions/MissionItemView.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "framework/util/UnitConversion.h"
#include "game/shop/gembank/GemBank.h"

namespace game {
namespace {

constexpr int CompletedText = 264;
constexpr float SlideSeconds = 0.6f;
// In widths of the item: enough to clear the margin beside it.
constexpr float HiddenOffset = -1.1f;

template <class T, class Enum>
const T& For(Enum kind, const std::vector<T>& choices) {
    // CompleteService has the value 2 and so takes element 1. A kind of 0 wraps round to a huge
    // index, for which at throws.
    return choices.at(static_cast<std::size_t>(kind) - 1);
}

}  // namespace

void MissionItemView::Awake() { _card->GetComponent<ButtonObject>()->AddListener({this, &MissionItemView::OnClick}); }

void MissionItemView::SetData(std::shared_ptr<const IMissionUnit> missionUnit) {
    _missionUnit = std::move(missionUnit);
    RefreshItemView();
}

void MissionItemView::RefreshItemView() {
    if (!_missionUnit) return;
    const MissionInfo& info = _missionUnit->Info();
    _kindIcon->sprite = For(info.MissionType, _kindIcons);
    _desc->SetText(_missionUnit->Describle());

    std::string award = "+" + UnitConversion::Convert(info.RewardNumber);
    if (info.GainGem != 0 && Module<GemBank>()->Enable())
        award += fmt::format("<color=#0280D7>(+{})</color>", info.GainGem);
    _awardText->SetText(std::move(award));
    _awardText->color = For(info.RewardType, _awardTypeColor);
    _awardIcon->sprite = For(info.RewardType, _itemIcon);

    const bool complete = _missionUnit->Complete();
    _status->SetActive(complete);
    _progressFill->Node().SetActive(!complete);
    if (complete) return _progress->SetText(GetText(CompletedText));
    const std::int64_t current = _missionUnit->CurrentValue();
    const int target = _missionUnit->TargetValue();
    _progress->SetText(fmt::format("<color=#FF3C3C>{}</color>/{}", current, target));
    // With 3 of 4 done the bar is filled to 0.75.
    _progressFill->fillAmount = static_cast<float>(current) / static_cast<float>(target);
}

void MissionItemView::PopIn() {
    RectTransform::Of(*_card).SetAnchoredX(HiddenX());
    _card->SetActive(true);
    SlideTo(0);
}

Task<> MissionItemView::PopOut() {
    // Dropped before the slide begins, so a tap on the leaving card fires no event.
    _missionUnit = nullptr;
    SlideTo(HiddenX());
    co_await WaitUntil([this] { return !_action.IsActive(); });
    _card->SetActive(false);
}

void MissionItemView::OnClick() {
    if (!_missionUnit) return;
    const Events event = _missionUnit->Complete() ? Events::ReceiveReward : Events::GotoMission;
    Entry().InputEventDispatcher().FireInputEvent(*this, event, _missionUnit->MissionId());
}

void MissionItemView::SlideTo(float x) {
    // Ends a slide still under way, as two tweens would pull the card to different places.
    _action.Kill();
    _action = Tween(this, AnchoredXTo(&RectTransform::Of(*_card), x, SlideSeconds, Ease::OutCubic));
}

// An item 400 wide hides its card at -440.
float MissionItemView::HiddenX() const { return HiddenOffset * RectTransform::Of(Node()).Width(); }

}  // namespace game
