/*
 * Draws the points, the skill items and the details of the selected skill, and turns taps into
 * events. _selectedSkill holds the selection, and RefreshView redraws the whole panel from it and
 * the shared SkillModuleData. Clicks arrive by button name, so an item is found by the name of its
 * node. Between full redraws, Update looks at the masks alone.
 */
#include "game/staff/skills/SkillSelectView.h"

#include "platform/core/Clock.h"

namespace game {
namespace {

constexpr float MaskSeconds = 0.3f;

}  // namespace

void SkillItemView::RefreshStatus(const SkillModuleData& skills, bool selected) {
    const SkillInfo& info = *skills.GetSkillInfo(_skillId);
    const auto skill = skills.GetSkillObject(_skillId);
    _icon->sprite = _assets.LoadAsset<Sprite>(info.Icon);
    // A skill that is not owned still shows its icon but cannot be tapped.
    _button->interactable = skill.has_value();
    _selected->SetActive(selected);
    RefreshInvalidMask(skills);

    const int cooldown = skill ? skill->CooldownLeft() : 0;
    _cdProgress->Node().SetActive(cooldown > 0);
    if (cooldown == 0) return;
    // The share still to wait: 15 seconds left of a CD of 60 fill a quarter.
    _cdProgress->fillAmount = static_cast<float>(cooldown) / static_cast<float>(info.CD);
    _cdTime->SetText(TimeUtil::CountDownTimeFormat(cooldown, 2));
}

void SkillItemView::RefreshInvalidMask(const SkillModuleData& skills) {
    // The mask is for owned skills; the others are already disabled by their button.
    _invalidMask->SetActive(skills.GetSkillObject(_skillId) &&
                            skills.SkillPoint() < skills.GetSkillInfo(_skillId)->Cost);
}

void SkillDetailView::ShowDetailView(const std::optional<SkillObject>& skill) {
    Node().SetActive(skill.has_value());
    if (!skill) return;
    _skillDescription->SetText(skill->Description());
    _level->SetText(fmt::format("Lv.{}", skill->skillModelInfo.Level));
    // Marks are switched both ways, since the skill shown before may have cost more.
    for (int mark = 0; mark < CostMarks(); ++mark) _skillPoints[mark]->SetActive(mark < skill->skillInfo.Cost);
}

void SkillSelectView::OnShow() {
    UIController::OnShow();
    RefreshView();
}

void SkillSelectView::OnClickEvent(std::string_view buttonName) {
    Route(buttonName, {{"close_btn", Events::Close}});
    for (const Ref<SkillItemView>& item : _skillItemViews) {
        if (item->Node().Name() == buttonName) SkillClick(item->SkillId());
    }
}

// The masks are checked every 0.3 s while the panel is open, whatever has changed the points.
void SkillSelectView::Update() {
    // Unscaled time keeps the check at its pace when the game's speed changes.
    _sinceMasks += Clock::UnscaledDeltaTime();
    if (_sinceMasks < MaskSeconds) return;
    _sinceMasks = 0;
    for (const Ref<SkillItemView>& item : _skillItemViews) item->RefreshInvalidMask(*Data<SkillViewData>().skills);
}

void SkillSelectView::RefreshView() {
    const SkillModuleData& skills = *Data<SkillViewData>().skills;
    for (int point = 0; point < skills.MaxPoint(); ++point) {
        // Points are created as the pool grows and reused afterwards; the loop goes up one by one,
        // so at most one is missing at each step.
        if (point == _pointRoot->ChildCount()) _point->Instantiate(_pointRoot);
        _pointRoot->Child(point).GetComponent<SkillPointView>()->SetFilled(point < skills.SkillPoint());
    }
    for (const Ref<SkillItemView>& item : _skillItemViews)
        item->RefreshStatus(skills, item->SkillId() == _selectedSkill);
    _pickHint->SetActive(!_selectedSkill);
    _skillDetailView->ShowDetailView(_selectedSkill ? skills.GetSkillObject(*_selectedSkill) : std::nullopt);
}

// A post can be refused, and the mark must stay on the skill that the world holds.
void SkillSelectView::SkillClick(int skillId) {
    // An empty selection equals no id, so a first tap selects. A second tap on the same skill
    // cancels it, while a tap on another replaces it without a cancel in between.
    if (skillId == _selectedSkill) {
        if (Post(Events::CancelSkill)) _selectedSkill.reset();
    } else if (Post(Events::SelectSkill, skillId)) {
        _selectedSkill = skillId;
    }
    // Redrawn after a refusal as well, so the items show the selection that still holds.
    RefreshView();
}

}  // namespace game
