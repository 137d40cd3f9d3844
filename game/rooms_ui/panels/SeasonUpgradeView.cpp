/*
 * Adds the season's attendant and experience to the add-on panel. The attendant and the icon are
 * set once in OnShow, after the base has drawn the room, while the figures are renewed with each
 * refresh.
 */
#include "game/rooms_ui/panels/SeasonUpgradeView.h"

#include "game/goals/seasons/SeasonManager.h"
#include "game/rooms_ui/parts/NumberText.h"

namespace game {

void SeasonDescView::InitView() {
    const SeasonManager& seasons = *Module<SeasonManager>();
    const SeasonInfo* season = seasons.GetCurSeasonInfo();
    // Checked before anything is assigned, so the pictures and the text are either all replaced or
    // all left alone.
    if (!season) return;
    _seasonIcon->sprite = LoadSprite(season->StaffIcon);
    _seasonDesc->SetText(GetText(season->StaffDesc));
    _badage->sprite = LoadSprite(seasons.GetNpcViewBadge());
    _flowBg->sprite = LoadSprite(seasons.GetNpcViewBackground());
}

void SeasonUpgradeView::OnShow() {
    AddonPanel::OnShow();
    _expIcon->sprite = LoadAsset<Sprite>(Module<SeasonManager>()->GetExpIcon());
    _descView->InitView();
    _tabs->Open(1, {this, [this] { Post(Events::ChangePage); }});
}

void SeasonUpgradeView::RefreshView() {
    AddonPanel::RefreshView();
    _efficiencyTxt->SetText(NumberText::Efficiency(ShownRoom().GetRoomProperty(RoomPropertyType::Efficiency)));
    // The gain comes from the season and not from the room's Revenue property, which the office
    // panel shows in this place.
    _revenueTxt->SetText(NumberText::Gain(std::to_string(Module<SeasonManager>()->GetServeExp())));
}

}  // namespace game
