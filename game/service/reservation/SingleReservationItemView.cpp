/*
 * Draws one appointment on a card and animates the card as it opens, folds and changes scale. Init
 * only binds the appointment and must come before the other calls; RefreshItem then fills the card
 * from the slot and its status. Button presses change nothing here but pass the serial to the
 * delegates.
 */
#include "game/service/reservation/SingleReservationItemView.h"

#include "framework/util/UnitConversion.h"
#include "game/service/reservation/SingleReservationObject.h"

namespace game {
namespace {

using enum SingleReservationObject::ReservationStatus;

constexpr int PreparingText = 100016, VisitingText = 100017, ServedText = 100018;
constexpr float FoldedHeight = 800, OfferHeight = 1040, VerdictHeight = 1530;
constexpr float AnimationSeconds = 0.3f;

}  // namespace

void SingleReservationItemView::Awake() {
    // The serial is read at the press, so a card that Init has bound to another appointment
    // reports the new one.
    _acceptButton->AddListener({this, [this] { AcceptTask(Serial()); }});
    _claimButton->AddListener({this, [this] { ReceiveAward(Serial()); }});
}

void SingleReservationItemView::Init(std::shared_ptr<const SingleReservationObject> appointment,
                                     SyncAssetBlock& assetBlock) {
    _viewData = std::move(appointment);
    _assetBlock = &assetBlock;
    _selected = false;
}

int SingleReservationItemView::Serial() const { return _viewData->Serial(); }

void SingleReservationItemView::RefreshItem() {
    const SingleReservationModelInfo& slot = _viewData->Info();
    const int sector = static_cast<int>(slot.Sector);
    _sp->SetActive(_viewData->Special());
    _guestName->SetText(GetText(slot.Name));
    _avatar->sprite = _assetBlock->LoadAsset<Sprite>(slot.CustomerAvatar);
    // The sector's number picks both icons, and is also the text id of the room's name: sector 3
    // gives icon_task_type_03.png and text 3.
    _sectorType->sprite = _assetBlock->LoadAsset<Sprite>(
        fmt::format("Assets/GameRes/UI/Atlas/Appointment/icon_task_type_0{}.png", sector));
    _roomType->sprite = _assetBlock->LoadAsset<Sprite>(
        fmt::format("Assets/GameRes/UI/Atlas/Common/Public/icon_room_title_0{}.png", sector));
    _roomName->SetText(GetText(sector));
    _awardCash->SetText(UnitConversion::Convert(slot.CashBonus));

    const auto status = _viewData->Status();
    _statusNode->SetActive(status != Inactivity);
    for (SceneObject* node : {_total.Get(), _result.Get(), &_claimButton->Node()}) node->SetActive(status == Complete);
    // The two buttons take turns: accept stays visible while the guest prepares or visits, but can
    // be pressed only while the offer is open.
    _acceptButton->Node().SetActive(status != Complete);
    _acceptButton->interactable = status == Inactivity;
    // The fold is run again because the height of a selected card depends on the status that may
    // just have changed.
    _selected ? Selected() : UnSelected();

    if (status == Preparation) RefreshTime(_viewData->RemainingTime());
    if (status == Processing) _status->SetText(GetText(VisitingText));
    if (status == Complete) ShowVerdict();
}

void SingleReservationItemView::RefreshTime(int seconds) {
    _status->SetText(GetText(PreparingText, TimeUtil::CountDownTimeFormat(seconds, 2)));
}

void SingleReservationItemView::ShowVerdict() {
    const SingleReservationModelInfo& slot = _viewData->Info();
    _status->SetText(GetText(ServedText));
    for (int i = 0; i < std::ssize(_stars); ++i) {
        // Levels count from 0, so level 0 lights one star and level 2 lights three; -1 lights
        // none.
        _stars[i]->sprite = _assetBlock->LoadAsset<Sprite>(
            i <= slot.ExtraBonusLevel ? "Assets/GameRes/UI/Atlas/Common/Public/icon_common_star_02.png"
                                      : "Assets/GameRes/UI/Atlas/Common/Public/icon_common_star_01.png");
    }
    for (int i = 0; i < std::ssize(_thumbs); ++i) _thumbs[i]->SetActive(i < _viewData->GetThumbNumber());
    _extraBonusDesc->SetText(GetText(slot.ExtraBonusDesc));

    const int gems = _viewData->ExtraBonusGem();
    for (const Ref<Text>& label : {_extraBonusAward, _extraBonusAwardGem}) {
        label->Node().SetActive(gems != 0);
        label->SetText(UnitConversion::Convert(gems));
    }
    // This total is the cash alone; gems have their own labels, which are hidden when there are
    // none.
    _totalAward->SetText(UnitConversion::Convert(slot.CashBonus));
}

void SingleReservationItemView::Selected() {
    _foldAction.Complete();
    const auto status = _viewData->Status();
    // A selected card grows to 1040 for an open offer and to 1530 for a verdict. In between it
    // keeps the folded height of 800, though it counts as selected and its expanding part is
    // switched on.
    Unfold(status == Inactivity ? OfferHeight : status == Complete ? VerdictHeight : FoldedHeight, true);
}

void SingleReservationItemView::UnSelected() { Unfold(FoldedHeight, false); }

void SingleReservationItemView::Unfold(float height, bool selected) {
    _selected = selected;
    Scale(selected ? 1 : SmallScale);
    const Ref<RectTransform> frame = _itemRect;
    _foldAction.Kill();
    // The animation starts from the frame's present height, so a fold that was cut off midway
    // continues from there without a jump.
    _foldAction = Tween(this, AnimateTo([frame] { return frame->Height(); },
                                        [frame](float value) { frame->SetHeight(value); }, height, AnimationSeconds));
    // The expanding part is switched halfway, after 0.15 seconds, while the frame is still moving.
    _foldAction.CallAt(AnimationSeconds / 2, [this, selected] { _expandNode->SetActive(selected); });
}

void SingleReservationItemView::Scale(float scale) {
    _scaleAction.Kill();
    _scaleAction = Tween(this, ScaleTo(&Node(), scale, AnimationSeconds));
}

}  // namespace game
