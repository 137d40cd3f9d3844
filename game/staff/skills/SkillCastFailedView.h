// Says why a skill could not be cast, and offers the way out: gems to end the wait, or research for a larger pool.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/skills/SkillViewData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class SkillCastFailedView : public UIController {
public:
    enum class Events { Close, Confirm, Solve };

    void OnShow() override;
    void OnClickEvent(std::string_view buttonName) override;
    void OnCloseView() override { Post(Events::Close); }

    // False once the wait that it shows is over.
    bool RefreshView();

private:
    Ref<Text> _description, _countdownDesc, _time, _confirmText, _gemText;
    Ref<Image> _progress;
    Ref<SceneObject> _progressNode, _gemNode, _solveNode;
    DESCRIBE(SkillCastFailedView, (), _description, _countdownDesc, _time, _confirmText, _gemText, _progress,
             _progressNode, _gemNode, _solveNode)
};

}  // namespace game
