// One technology in the tree. It stands in the placeholder that gives it its place.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/staff/technology/TechIconView.h"
#include "game/staff/technology/TechnologyTreeRuntimeData.h"
#include "platform/ui/Text.h"

namespace game {

class TechNodeView : public Component {
public:
    void Init(const TechnologyInfo& tech, Ref<SceneObject> line, Action onClick);
    void Refresh(const TechnologyTreeRuntimeData& tree);
    void RefreshProgress(const TechnologyTreeRuntimeData& tree);
    void SetSelected(bool selected) { _selected->SetActive(selected); }

    const TechnologyInfo& Info() const { return *_tech; }
    // How far below the top of the tree it is.
    float Depth() const;

private:
    Ref<ButtonObject> _button;
    Ref<TechIconView> _techIcon;
    Ref<Image> _progress;
    Ref<Text> _techName, _level, _progressTime;
    Ref<SceneObject> _selected, _levelBg, _upHint, _progressNode;
    DESCRIBE(TechNodeView, (), _button, _techIcon, _progress, _techName, _level, _progressTime, _selected, _levelBg,
             _upHint, _progressNode)

    const TechnologyInfo* _tech = nullptr;
    Ref<SceneObject> _line;
};

}  // namespace game
