/*
 * Draws the gift cells and one switch row for each owned gift from the story data. RefreshView
 * redraws the cells, then adds the rows that are missing and brings the switches into line with
 * the model. A switch only reports its gift's id through ChangeGiftStatus; nothing here places or
 * removes a gift, so the page needs a refresh after the model has changed.
 */
#include "game/goals/story/GiftView.h"

#include <algorithm>

#include "framework/localization/LocalizationManager.h"

namespace game {
namespace {

constexpr int StatusText = 100040;

}  // namespace

void GiftItem::SetViewData(const StoryGiftInfo& gift, Asset<Sprite> picture) {
    icon->sprite = std::move(picture);
    name->SetText(GetText(gift.Name));
    desc->SetText(GetText(gift.Description));
    effectDesc->SetText(GetText(gift.EffectDesc, gift.AddonValue));
}

void GiftView::RefreshView() {
    RefreshCells();
    for (const StoryGiftInfo* gift : Data().GetGifts()) {
        const bool placed = Data().Model().FindCell(gift->ID) != StorylineModel::NoCell;
        const SwitchStatus status = placed ? SwitchStatus::On : SwitchStatus::Off;
        if (!_items.contains(gift->ID)) AddGift(*gift, status);
        if (SwitchButton& toggle = *_items[gift->ID]->switchButton; toggle.Status() != status)
            toggle.OnSwitchStatus(status);
    }
    _noGifts->SetActive(_items.empty());
}

void GiftView::RefreshCells() {
    const std::vector<int>& cells = Data().Model().ActiveStoryGifts;
    for (std::size_t i = 0; i < _giftCells.size(); ++i) {
        // Null for a cell that holds no known gift and for a grid beyond the cells; the first
        // stays visible without an icon, the second is hidden.
        const StoryGiftInfo* gift = i < cells.size() ? Data().GetGift(cells[i]) : nullptr;
        GiftGrid& cell = *_giftCells[i];
        cell.Node().SetActive(i < cells.size());
        cell.Icon->Node().SetActive(gift != nullptr);
        if (gift) cell.Icon->sprite = Picture(gift->Icon);
    }
    // With four cells of which one is empty, the text reads 3/4.
    const auto occupied = std::ssize(cells) - std::ranges::count(cells, StorylineModel::EmptyCell);
    _giftStatus->SetText(GetText(StatusText, fmt::format("{}/{}", occupied, cells.size())));
}

void GiftView::AddGift(const StoryGiftInfo& gift, SwitchStatus status) {
    const Ref<GiftItem> item = _items[gift.ID] = _row->Instantiate(_content)->GetComponent<GiftItem>();
    item->Node().SetName(fmt::format("gift_{}", gift.ID));
    item->SetViewData(gift, Picture(gift.Icon));
    item->switchButton->SetManualMode();
    item->switchButton->SetDefaultStatus(status);
    item->switchButton->AddStatusListener({this, [this, id = gift.ID](SwitchStatus) { ChangeGiftStatus(id); }});
}

}  // namespace game
