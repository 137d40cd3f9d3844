// The scrolling tree of technologies, which grows as they are researched, over a panel for the selected one.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/technology/TechNodeDetailView.h"
#include "game/staff/technology/TechNodeView.h"
#include "game/staff/technology/TechnologyTreeViewData.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/ScrollView.h"

namespace game {

class TechnologyTreeView : public UIController {
public:
    // Upgrade, SpeedUp and ReduceTime carry the id of the selected technology.
    enum class Events { Close, Upgrade, SpeedUp, ReduceTime, SelectTech };

    // How far the tree can be scrolled past its last main node: that node's leaves must lie within it.
    static constexpr float BranchHeight = 920;

    void OnShow() override;
    void OnClickEvent(std::string_view buttonName) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView();
    // Only what the passing of time changes.
    void RefreshProgress();
    void FocusTechNode(int techId);

private:
    const TechnologyTreeRuntimeData& Tree() const { return *Data<TechnologyTreeViewData>().Tree; }
    Ref<TechNodeView> LastMainNode() const;
    void RefreshUpgradeHint();
    void OnTechNodeClick(int techId);
    void Select(Ref<TechNodeView> node);

    Ref<SceneObject> _techRoot, _lineRoot, _extraHint;
    Ref<ScrollView> _scrollRect;
    Ref<TechNodeDetailView> _techNodeDetailView;
    Asset<Template> _mainNode, _leafNode;
    DESCRIBE(TechnologyTreeView, (), _techRoot, _lineRoot, _extraHint, _scrollRect, _techNodeDetailView, _mainNode,
             _leafNode)

    OrderedMap<int, Ref<TechNodeView>> _techNodeViews;
    Ref<TechNodeView> _selectNode;
    Tween _scroll;
};

}  // namespace game
