/*
 * Shows one level of the season's track as two tiles, one free and one for the pass. SetData binds
 * the cell to a season and an index and fills in what stays fixed, while RefreshView sets what
 * changes with level, claims and pass. A claim only fires an event and alters nothing here, so
 * RefreshView must run again before the tile shows it.
 */
#include "game/goals/seasons/SeasonBonusView.h"

#include "game/goals/seasons/SeasonBonus.h"
#include "game/goals/seasons/SeasonManager.h"

namespace game {

void SeasonRewardTile::SetReward(Asset<Sprite> icon, const SeasonReward& reward, Action onClaim) {
    _icon->sprite = std::move(icon);
    _number->SetText(fmt::format("x{}", reward.number));
    // A reward without a number hides the label instead of showing x0.
    _number->Node().SetActive(reward.number > 0);
    _tipsText->SetText(GetText(SeasonBonus::TextsOf(reward.type).tips));
    _claimBtn->AddListener(std::move(onClaim));
    _tipsBtn->AddListener({this, [this] { _tipsAnim->SetTrigger("show"); }});
}

void SeasonRewardTile::SetState(bool unlocked, bool claimed) {
    _lock->SetActive(!unlocked);
    _claimed->SetActive(claimed);
    // The button is there only between unlocking and claiming, so neither a locked nor a claimed
    // reward can be pressed.
    _claimBtn->Node().SetActive(unlocked && !claimed);
}

void SeasonBonusView::SetData(std::shared_ptr<SeasonRuntimeInfo> season, int index,
                              std::span<const Asset<Sprite>> icons) {
    _season = std::move(season);
    _index = index;
    // The index counts from 0 and levels from 1, so index 4 is labelled 5.
    for (const auto& label : {levelText1, levelText2}) label->SetText(std::to_string(index + 1));
    for (const bool vip : {false, true}) {
        const int icon = _season->GetBonusIconIndex(index, vip);
        // An icon index outside the span, negative ones included, leaves the tile without a
        // sprite. Each tile's callback keeps its own copy of vip.
        Tile(vip).SetReward(icon >= 0 && icon < std::ssize(icons) ? icons[icon] : nullptr,
                            _season->GetBonus(index, vip), {this, [this, vip] { OnClaim(vip); }});
    }
    RefreshView();
}

void SeasonBonusView::RefreshView() {
    const bool reached = _season->IsBonusValid(_index);
    currentHalo->SetActive(_season->CurLevel() == _index + 1);
    spilterSwitcher->SetObject(reached ? 0 : 1);
    _free->SetState(reached, _season->IsBonusClaimed(_index, false));
    // The second tile needs the pass as well as the level, so it can stay locked while the free
    // one is open.
    _vip->SetState(reached && Module<SeasonManager>()->HasPass(), _season->IsBonusClaimed(_index, true));
}

void SeasonBonusView::OnClaim(bool vip) {
    // The skill states in the data are still at their defaults when the event is fired.
    Entry().InputEventDispatcher().FireInputEvent(*this, Events::Claim,
                                                  Spawn<ClaimRewardData>(_index, vip, _season->GetBonus(_index, vip)));
}

}  // namespace game
