/*
 * Builds a node for each technology, keeps one of them selected and lets the detail panel follow
 * it. Taps change the selection here, while paid actions go out as events with the selected id.
 * RefreshView redraws everything, RefreshProgress just what time changes, and RefreshUpgradeHint
 * what cash changes. All three need a selection, so OnShow creates the nodes and selects one
 * before it listens for cash.
 */
#include "game/staff/technology/TechnologyTreeView.h"

#include "game/shell/player/Player.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr float ScrollSeconds = 0.35f;
// How far a focus may carry the tree past its end, from where it springs back.
constexpr float FocusOvershoot = 100;

}  // namespace

void TechnologyTreeView::OnShow() {
    UIController::OnShow();
    for (const auto& [id, tech] : Tree().Infos()) {
        // The placeholder and the line in the scene are both named by the id, so a new table row
        // needs an object of that name under each root.
        const std::string name = std::to_string(id);
        const auto node = (tech.IsMainNode() ? _mainNode : _leafNode)->Instantiate<TechNodeView>(_techRoot->Find(name));
        node->Init(tech, _lineRoot->Find(name), {this, [this, id] { OnTechNodeClick(id); }});
        _techNodeViews[id] = node;
    }

    const int lookTarget = Data<TechnologyTreeViewData>().LookTarget;
    const Ref<TechNodeView> wanted = _techNodeViews.ValueOr(lookTarget);
    // A target that is unknown or not yet visible falls back to the last main node, and the hint
    // says so. A target of 0 falls back without the hint.
    const bool found = wanted && Tree().IsShown(wanted->Info());
    Select(found ? wanted : LastMainNode());
    _extraHint->SetActive(lookTarget != 0 && !found);
    // The focus below reads the heights of window and content, so the layout has to be settled
    // first.
    RebuildLayout();
    FocusTechNode(_selectNode->Info().ID);

    Module<Player>()->AddItemChangeListener(ItemType::Cash, {this, [this](std::int64_t) { RefreshUpgradeHint(); }});
}

void TechnologyTreeView::OnClickEvent(std::string_view buttonName) {
    const int techId = _selectNode->Info().ID;
    Route(buttonName, {{"close_btn", Events::Close},
                       {"upgrade_btn", Events::Upgrade, techId},
                       {"speedUp_btn", Events::SpeedUp, techId},
                       {"GemBtn", Events::SpeedUp, techId},
                       {"AdBtn", Events::ReduceTime, techId}});
}

void TechnologyTreeView::RefreshView() {
    for (const auto& [id, node] : _techNodeViews) node->Refresh(Tree());
    _techNodeDetailView->RefreshView(Tree(), _selectNode->Info());
    // The content grows with the tree: a last main node at depth 1500 gives a height of 2420.
    _scrollRect->content->SetHeight(LastMainNode()->Depth() + BranchHeight);
}

// Cash changes only what can be afforded; it is no redraw of the panel.
void TechnologyTreeView::RefreshUpgradeHint() {
    for (const auto& [id, node] : _techNodeViews) node->Refresh(Tree());
    _techNodeDetailView->RefreshUpgradeBtn();
}

void TechnologyTreeView::RefreshProgress() {
    for (const auto& [id, node] : _techNodeViews) node->RefreshProgress(Tree());
    if (const auto research = Tree().Research(_selectNode->Info().ID)) _techNodeDetailView->RefreshProgress(*research);
}

void TechnologyTreeView::FocusTechNode(int techId) {
    const Ref<TechNodeView> node = _techNodeViews.ValueOr(techId);
    if (!node) return;
    const float window = _scrollRect->Rectangle().Height();
    // Aims to centre the node. With a window of 1000 and content of 2420 the end is 1420: depth
    // 1800 scrolls to 1300, depth 2100 is held at 1520 instead of 1600, and depth 300 gives 0.
    const float end = _scrollRect->content->Height() - window;
    // A node near the top takes the tree back to its start: staying put could leave that node out of sight.
    const float y = std::max(std::min(node->Depth() - window / 2, end + FocusOvershoot), 0.0f);
    // Leftover momentum and an earlier tween would both pull the content away from the new goal.
    _scrollRect->StopMovement();
    _scroll.Kill();
    _scroll = Tween(this, AnchoredYTo(_scrollRect->content, y, ScrollSeconds));
}

Ref<TechNodeView> TechnologyTreeView::LastMainNode() const {
    Ref<TechNodeView> last;
    for (const auto& [id, node] : _techNodeViews) {
        // Last in the order of the map, not by depth. Callers use the result unchecked, so at
        // least one main node must be visible.
        if (node->Info().IsMainNode() && Tree().IsShown(node->Info())) last = node;
    }
    return last;
}

void TechnologyTreeView::OnTechNodeClick(int techId) {
    _extraHint->SetActive(false);
    Select(_techNodeViews.at(techId));
    Post(Events::SelectTech);
}

void TechnologyTreeView::Select(Ref<TechNodeView> node) {
    // Nothing is selected yet on the first call, from OnShow.
    if (_selectNode) _selectNode->SetSelected(false);
    _selectNode = std::move(node);
    _selectNode->SetSelected(true);
    // Must follow the assignment, since the panel is drawn for _selectNode.
    RefreshView();
}

}  // namespace game
