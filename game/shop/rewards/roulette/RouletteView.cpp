/*
 * Draws the wheel and plays a spin whose result was settled before. OnShow builds the sectors from
 * the table and the view data, and PresentPrize later copies the icon and amount from the sector
 * it is given. Update follows the cooldown and the supply of videos in each frame. SpinWheel turns
 * scene drawing off, and either the end of its animation or the closing of the view turns it on
 * again.
 */
#include "game/shop/rewards/roulette/RouletteView.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/camera/CameraController.h"
#include "framework/util/UnitConversion.h"
#include "game/shell/module/Sounds.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/rewards/roulette/RouletteDataTable.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

constexpr float FullTurn = 360, ExtraTurns = 3;
constexpr float SpinTime = 5, PopTime = 0.3f, IconTime = 0.5f, HoldTime = 1;
// Flat in height only, so the popup folds shut like a lid.
constexpr Vector3 Folded{1, 0, 1};

void Turn(SceneObject& node, float degrees) { node.SetLocalRotation(Euler({0, 0, degrees})); }

std::string IconOf(const RouletteInfo& sector) {
    if (const auto item = sector.Item()) return GameItem::TypeIcon(*item);
    return sector.rewardType == RouletteInfo::EpicEmployee ? "Assets/GameRes/UI/Atlas/Shop/icon_epic.png"
                                                           : "Assets/GameRes/UI/Atlas/Shop/icon_rare.png";
}

}  // namespace

void RouletteView::OnShow() {
    UIController::OnShow();
    _gemPrice->SetText(UnitConversion::Convert(Data<RouletteViewData>().gem));
    AddSectors();
}

void RouletteView::OnClose() {
    UIController::OnClose();
    // Closing in mid spin cuts the animation off before its last step, which would have turned
    // drawing on again.
    if (_spin.IsActive()) Scene::FindComponent<CameraController>()->OpenDraw();
}

void RouletteView::OnClickEvent(std::string_view button) {
    Route(button,
          {{"CloseBtn", Events::Close}, {"AdDrawBtn", Events::VideoLottery}, {"GemDrawBtn", Events::GemLottery}});
}

void RouletteView::Update() {
    const TimeStamp wait = Data<RouletteViewData>().videoEndTime - TimeUtil::GetTimeStamp();
    const bool hasVideo = Entry().Ads().HasVideoAds();
    _endTime->Node().SetActive(wait > 0);
    if (wait > 0) _endTime->SetText(TimeUtil::CountDownTimeFormat(wait, 3));
    _loading->SetActive(!hasVideo);

    const bool available = wait <= 0 && hasVideo;
    // The button is shown anew as the wheel opens, as each spin starts and as the cooldown ends. A video that becomes
    // ready in between makes the button usable without counting as another showing.
    const bool cooledDown = std::exchange(_coolingDown, wait > 0) && wait <= 0;
    // The exchange stands first so that it runs in every frame. A showing that falls on a frame
    // without a usable button is dropped, not reported later.
    const bool isShowing = std::exchange(_showingDue, false) || cooledDown;
    if (available && isShowing) Module<GameTrack>()->VideoButtonTrack(Page);
    _videoBtn->interactable = available;
}

void RouletteView::AddSectors() {
    for (const RouletteInfo& info : RouletteDataTable::Sectors()) {
        // Read before the new sector is added, so it is that sector's own place in the list, and
        // in the amounts.
        const std::size_t index = _sectors.size();
        const RouletteSector& sector = *_sectors.emplace_back(_sector->Instantiate<RouletteSector>(_wheel));
        Turn(sector.Node(), info.angle);
        // Half the width further, so that the slice is centred on the sector's angle. A sector of
        // 60 degrees is turned by 30 and filled to a sixth.
        Turn(sector.slice->Node(), info.offset / 2);
        // Undoes the sector's turn, which keeps the icon and number upright.
        Turn(*sector.prize, -info.angle);
        sector.slice->fillAmount = info.offset / FullTurn;
        // The colours repeat when there are more sectors than colours. The list must hold at least
        // one.
        sector.slice->color = _sectorColors.at(index % _sectorColors.size());
        sector.rewardIcon->sprite = LoadAsset<Sprite>(IconOf(info));
        sector.rewardNumber->SetText(fmt::format("x{}", Data<RouletteViewData>().rewardNumber.at(index)));
    }
}

Task<> RouletteView::SpinWheel(float angle, std::size_t index) {
    _showingDue = true;
    if (_spin.IsActive()) co_return;
    Scene::FindComponent<CameraController>()->CloseDraw();
    PlayUISound("roulette_spin");
    // The popup opens before PresentPrize fills it, so the last prize must be gone by then.
    _rewardPopName->SetText("");
    _rewardPopNumber->SetText("");
    _rewardPopIcon->Node().SetLocalScale(Vector3(0));

    const auto turnArrow = [this](float degrees) { Turn(*_arrow, degrees); };
    // Keeps the landing angle without the extra turns, which point the same way. From 350 to 20
    // the arrow runs to 1100, a turn of 750 degrees, and the next spin starts from 20.
    const float from = std::exchange(_arrowAngle, angle);
    _spin = Tween(this, Animate(from, angle + ExtraTurns * FullTurn, SpinTime, turnArrow, Ease::OutCubic))
                .Append(ScaleTo(_rewardPop, 1, PopTime))
                .Call([this, index] { PresentPrize(index); })
                .Append(ScaleTo(&_rewardPopIcon->Node(), 1, IconTime, Ease::OutBack))
                .Wait(HoldTime)
                .Append(ScaleTo(_rewardPop, Folded, PopTime))
                .OnComplete([this] {
                    Scene::FindComponent<CameraController>()->OpenDraw();
                    LaunchFireworks();
                })
                .RealTime();
    // The caller pays the prize after this, about 7.1 seconds from the start: 5 + 0.3 + 0.5 + 1 +
    // 0.3.
    co_await WaitUntil([this] { return !_spin.IsActive(); });
}

void RouletteView::PresentPrize(std::size_t index) {
    PlayUISound("ui_fanfare");
    SetText(_rewardPopName, RouletteDataTable::Sectors().at(index).rewardName);
    _rewardPopIcon->sprite = _sectors.at(index)->rewardIcon->sprite;
    _rewardPopNumber->SetText(_sectors.at(index)->rewardNumber->PlainText());
}

void RouletteView::LaunchFireworks() {
    constexpr float FirstGap = 0.7f, Gap = 0.5f;
    Tween show(this);
    for (const Ref<ParticleSystem>& fire : _fires) {
        // Holds its own copy of `fire`, since most launches come after the loop has ended.
        const auto launch = [fire] {
            fire->Play();
            PlayUISound("firework");
        };
        // Three fireworks start at 0, 0.7 and 1.2 seconds.
        show.Call(launch).Wait(fire == _fires.front() ? FirstGap : Gap);
    }
}

}  // namespace game
