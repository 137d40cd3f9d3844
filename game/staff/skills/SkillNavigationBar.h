// The skills' button on the head-up display: a gauge of the energy, marked off in skill points.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/skills/SkillViewData.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"

namespace game {

class SkillNavigationBar : public UIController {
public:
    enum class Events { ShowSkill };

    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnShow() override;
    void OnClickEvent(std::string_view) override { Post(Events::ShowSkill); }

    void RefreshView();
    void PlayShowAnimation(bool show);

private:
    Ref<Image> _progress, _stage;
    Ref<SceneObject> _lineRoot;
    Ref<CanvasGroup> _canvasGroup;
    Asset<Template> _line;
    DESCRIBE(SkillNavigationBar, (), _progress, _stage, _lineRoot, _canvasGroup, _line)

    Tween _fade;
};

}  // namespace game
