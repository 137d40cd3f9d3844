/*
 * Collects points, trades a full set for a video, and then runs the game at a higher speed until a
 * countdown ends. Begin opens the countdown, whose progress callback updates the button and makes
 * the payouts, and whose end callback restores the music and speed and reports the total. The
 * timer handle is the sole mark of a running fever: while it is valid, no thumb, point or new
 * start is accepted.
 */
#include "game/shell/fever/Fever.h"

#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "game/goals/gallery/Gallery.h"
#include "game/shell/fever/FeverButton.h"
#include "game/shell/fever/FeverFrame.h"
#include "game/shell/fever/FeverNoticeView.h"
#include "game/shell/fever/ThumbUpView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/WorldScene.h"
#include "game/world/SimWorld.h"
#include "platform/core/Clock.h"

namespace game {
namespace {

constexpr const char* FeverMusic = "Assets/GameRes/Sounds/fever_bgm.wav";
constexpr float FeverSpeed = 4;

// What the gallery's pets add to `base`.
float Bonus(GalleryAddon addon, float base) {
    // The addon is a percentage: 25 on a base of 30 gives 7.5. Rounding is left to the caller.
    return static_cast<float>(Module<Gallery>()->GetAddonValue(addon)) / 100 * base;
}

}  // namespace

void Fever::Awake() { OnViewEvent<MainMenuView>(MainMenuView::Events::Fever, &Fever::OnFeverBtn); }

void Fever::SetButton(Ref<FeverButton> button) {
    _button = std::move(button);
    _button->RefreshNormal(_playerModel->fever);
}

void Fever::SendThumb(Vector3 startPos) {
    if (IsRunning()) return;
    Module<Player>()->EnableFever();
    Entry().UI().ShowUI("ThumbUpView", Spawn<ThumbUpViewData>(startPos));
}

void Fever::AddPoint() {
    // A thumb that was in flight when the fever began adds nothing, because the fever is already
    // running when it lands.
    if (IsRunning() || _playerModel->fever >= FeverLimit) return;
    ++_playerModel->fever;
    SaveRecord(_playerModel);
    if (_button) _button->RefreshNormal(_playerModel->fever);
}

// The handler lasts until the fever runs, so the dispatcher refuses a second press in between.
Task<> Fever::OnFeverBtn() {
    // Nothing is spent here, so a video that yields false leaves the points as they were.
    if (IsRunning() || _playerModel->fever < FeverLimit) co_return;
    if (co_await ShowVideo(VideoPage)) co_await Begin();
}

Task<> Fever::Begin() {
    co_await PlayMusic(FeverMusic);
    _playerModel->fever = 0;
    SaveRecord(_playerModel);

    _feverTimer = 0;
    _feverCash = 0;
    // The bonus is cut to whole seconds: 25 percent of 30 is 7.5, so the fever lasts 37 seconds.
    _feverDuration = FeverDuration + std::floor(Bonus(GalleryAddon::FeverDurationAddRatio, FeverDuration));
    _feverTimerHandler = Entry().Timer().OpenCountdown(_feverDuration, {this, &Fever::FeverEnd}, true,
                                                       {this, &Fever::RefreshFeverProgress});
    _button->RefreshProgress(_feverDuration, _feverDuration);

    const float speed = Bonus(GalleryAddon::FeverSpeedAddRatio, FeverSpeed) + FeverSpeed;
    Clock::SetTimeScale(speed);
    Module<SimWorld>()->ClearThumbUp();
    co_await ShowUI<FeverFrame>("FeverFrame", Spawn<FeverFrameData>(speed));
}

void Fever::RefreshFeverProgress(double remain) {
    _button->RefreshProgress(remain, _feverDuration);
    // Payouts follow game time, so a faster fever pays more often: at speed 4, 14 game seconds are
    // 3.5 real ones.
    if (_feverTimer < FeverBonusInterval) {
        _feverTimer += Clock::DeltaTime();
    } else {
        _feverTimer = 0;
        Pay();
    }
}

void Fever::Pay() {
    const Ref<Player> player = Module<Player>();
    // With a 25 percent addon, 90 gains 22.5, cut to 22; three stars then pay 336.
    const int perStar = FeverBonusRate + ToInt(std::floor(Bonus(GalleryAddon::FeverRevenueAddRatio, FeverBonusRate)));
    const int cash = player->Star() * perStar;
    player->EarnItem(ItemType::Cash, cash, RewardAnimationData::Create(player->GetFeverNodePos()));
    _feverCash += cash;
    _button->ShowCash(cash);
}

Task<> Fever::FeverEnd() {
    // Closed before the first wait, so points can count again while the music loads; the button is
    // therefore redrawn from the model.
    _feverTimerHandler.Close();
    co_await PlayMusic(WorldScene::Music);
    Clock::SetTimeScale(1);
    _button->RefreshNormal(_playerModel->fever);
    co_await CloseUI<FeverFrame>();
    Entry().UI().ShowUI("FeverNotice", Spawn<FeverViewData>(_feverCash));
}

Task<> Fever::PlayMusic(std::string address) {
    const Asset<AudioClip> music = co_await _assetBlock.LoadAssetAsync<AudioClip>(std::move(address));
    Entry().Audio().PlayBg(music, true);
}

}  // namespace game
