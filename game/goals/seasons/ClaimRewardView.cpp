/*
 * Presents a claimed reward and, for a skill, plays how its shards fill the bar. OnShow fills in
 * the texts and the icon from the ClaimRewardData and passes skills on to SkillBonusView, which
 * starts from the old state and animates to the new one. The continue button and the back key both
 * end in OnCloseView, which posts the same data onward.
 */
#include "game/goals/seasons/ClaimRewardView.h"

#include "framework/audio/AudioManager.h"
#include "game/goals/seasons/SeasonBonus.h"
#include "game/world/SimWorldConst.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr float PopDelay = 0.7f;
constexpr float PourDelay = 3;
constexpr float PourTime = 1;

int Missing(const SkillBonusInfo& skill) { return skill.totalPieces - skill.curPieces; }

float Fill(const SkillBonusInfo& skill) {
    // The lower bound of 1 keeps a skill with no pieces to collect from dividing by zero.
    return static_cast<float>(skill.curPieces) / static_cast<float>(std::max(skill.totalPieces, 1));
}

}  // namespace

// Going from 8 of 10 pieces to 3 of 20 on the next level, the bar runs from 0.8 to 1 while the
// missing pieces fall from 2 to 0. It then restarts at 0 and runs to 0.15 while they fall from 20
// to 17. Without a new level only one pour is played.
void SkillBonusView::ShowAnimation(const ClaimRewardData& data) {
    const SkillBonusInfo& before = data.oldSkill;
    const SkillBonusInfo& after = data.newSkill;
    descText->SetText(after.desc);
    ShowMissing(Missing(before));
    ShowLevel(before.level);
    progressBar->fillAmount = Fill(before);

    Tween pour(this);
    pour.Wait(PourDelay);
    const bool rises = after.level > before.level;
    if (rises) {
        pour.Append(FillTo(progressBar, 1, PourTime)).Join(CountMissing(Missing(before), 0));
        // The skill is captured by value, because the call runs seconds after this method and its
        // references are gone.
        pour.Append(PunchScale(&levelText->Node(), 0.5f, 0.3f)).Call([this, after] {
            Entry().Audio().PlayUISound(levelUpClip);
            // The second pour counts down from the new level's full number, so label and bar are
            // reset together before it starts.
            ShowMissing(after.totalPieces);
            ShowLevel(after.level);
            progressBar->fillAmount = 0;
        });
    }
    pour.Append(FillTo(progressBar, Fill(after), PourTime))
        .Join(CountMissing(rises ? after.totalPieces : Missing(before), Missing(after)));
}

void SkillBonusView::ShowMissing(int pieces) { pieceText->SetText(GetText(SimWorldConst::StrPieces, pieces)); }

void SkillBonusView::ShowLevel(int level) { levelText->SetText(GetText(SimWorldConst::StrLvl, level)); }

Motion SkillBonusView::CountMissing(int from, int to) {
    // The tween runs in floats, and rounding keeps the label on whole pieces.
    return Animate(static_cast<float>(from), static_cast<float>(to), PourTime,
                   [this](float pieces) { ShowMissing(ToInt(std::round(pieces))); });
}

void ClaimRewardView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<ClaimRewardData>();
    const auto& texts = SeasonBonus::TextsOf(data.bonus.type);
    bonusIcon->sprite = LoadAsset<Sprite>(SeasonBonus::Icon(data.bonus));
    SetText(bonusName, texts.name);
    SetText(bonusDesc, texts.desc);
    bonusNumber->SetText(fmt::format("x{}", data.bonus.number));
    const bool isSkill = data.bonus.type == SeasonBonusType::Skill;
    skillView->Node().SetActive(isSkill);
    // Played only once the skill view has been made active.
    if (isSkill) skillView->ShowAnimation(data);
    Tween(this).Wait(PopDelay).Call([this] { Entry().Audio().PlayUISound(popClip); });
}

void ClaimRewardView::OnClickEvent(std::string_view button) {
    if (button == "ContinueBtn") OnCloseView();
}

void ClaimRewardView::OnCloseView() {
    // A press that the dispatcher refuses must leave the button usable.
    if (Post(Events::Continue, GetUserData<ClaimRewardData>())) continueBtn->interactable = false;
}

}  // namespace game
