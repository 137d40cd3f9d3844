// The panel of the skill mode: the skill points, an item for each skill, and what the selected one does. It leaves the
// world open to taps.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/staff/skills/SkillViewData.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class SkillPointView : public Component {
public:
    void SetFilled(bool filled) { _energy->SetActive(filled); }

private:
    Ref<SceneObject> _energy;
    DESCRIBE(SkillPointView, (), _energy)
};

class SkillItemView : public Component {
public:
    int SkillId() const { return _skillId; }
    void RefreshStatus(const SkillModuleData& skills, bool selected);
    // Shown while the points are too few for the skill.
    void RefreshInvalidMask(const SkillModuleData& skills);

private:
    int _skillId = 0;
    Ref<ButtonObject> _button;
    Ref<Image> _icon, _cdProgress;
    Ref<Text> _cdTime;
    Ref<SceneObject> _invalidMask, _selected;
    DESCRIBE(SkillItemView, (), _skillId, _button, _icon, _cdProgress, _cdTime, _invalidMask, _selected)

    SyncAssetBlock _assets;
};

class SkillDetailView : public Component {
public:
    int CostMarks() const { return static_cast<int>(_skillPoints.size()); }
    // None hides it.
    void ShowDetailView(const std::optional<SkillObject>& skill);

private:
    Ref<Text> _skillDescription, _level;
    std::vector<Ref<SceneObject>> _skillPoints;
    DESCRIBE(SkillDetailView, (), _skillDescription, _level, _skillPoints)
};

class SkillSelectView : public UIController {
public:
    // SelectSkill carries the skill's id.
    enum class Events { Close, SelectSkill, CancelSkill };

    void OnShow() override;
    void OnClickEvent(std::string_view buttonName) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView();

private:
    void Update() override;
    void SkillClick(int skillId);

    Ref<SceneObject> _pointRoot, _pickHint;
    Asset<Template> _point;
    std::vector<Ref<SkillItemView>> _skillItemViews;
    Ref<SkillDetailView> _skillDetailView;
    DESCRIBE(SkillSelectView, (), _pointRoot, _pickHint, _point, _skillItemViews, _skillDetailView)

    std::optional<int> _selectedSkill;
    float _sinceMasks = 0;
};

}  // namespace game
