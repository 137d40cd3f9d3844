/*
 * Draws a single node of the tree from the runtime data and remembers just its table row and its
 * connecting line. Init has to run first, because the other methods use both without a check.
 * Refresh redraws the whole node and ends in RefreshProgress, which also serves alone when nothing
 * but time has passed.
 */
#include "game/staff/technology/TechNodeView.h"

#include "game/shell/player/Player.h"

namespace game {

void TechNodeView::Init(const TechnologyInfo& tech, Ref<SceneObject> line, Action onClick) {
    _tech = &tech;
    _line = std::move(line);
    Node().SetName(fmt::format("tech_{}", tech.ID));
    _techName->SetText(GetText(tech.Name));
    _button->AddListener(std::move(onClick));
}

void TechNodeView::Refresh(const TechnologyTreeRuntimeData& tree) {
    const bool shown = tree.IsShown(*_tech);
    Node().SetActive(shown);
    _line->SetActive(shown);

    const Ref<Player> player = Module<Player>();
    const int level = tree.Level(_tech->ID);
    const bool locked = tree.LockOf(*_tech, player->Star()) != TechnologyTreeRuntimeData::Lock::None;
    const auto price = tree.Price(*_tech);
    _techIcon->Show(*_tech, level, locked);
    // There is no price at the top level, so the hint stays dark there; that test must come before
    // *price.
    _upHint->SetActive(!locked && price && player->CheckItem(ItemType::Cash, *price));
    _level->SetText(fmt::format("{}/{}", level, _tech->MaxLevel));
    _levelBg->SetActive(tree.IsUnfinished(*_tech));
    RefreshProgress(tree);
}

void TechNodeView::RefreshProgress(const TechnologyTreeRuntimeData& tree) {
    const auto research = tree.Research(_tech->ID);
    _progressNode->SetActive(research.has_value());
    if (!research) return;
    // The fill is the part still to run: a research that is a quarter done leaves 0.75.
    _progress->fillAmount = 1 - research->Progress();
    _progressTime->SetText(TimeUtil::CountDownTimeFormat(research->SecondsLeft(), 2));
}

float TechNodeView::Depth() const { return std::abs(RectTransform::Of(*Node().Parent()).AnchoredPosition().y); }

}  // namespace game
