/*
 * Loads its sounds first, then builds a single timeline in which each icon has its own shifted
 * copy of the same flight. Every landing runs the caller's callback once, so the counter can grow
 * in steps. Because all icons share one timeline, the view closes itself only after the last of
 * them is gone.
 */
#include "game/shell/gain/RewardView.h"

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/FrameworkConst.h"
#include "framework/util/RandomUtil.h"
#include "game/shell/player/ItemType.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

// Seconds, from each icon's own start.
constexpr float IconInterval = 0.1f;
constexpr float BurstTime = 0.5f;
constexpr float TakeOff = 1;
constexpr float FlightTime = 0.2f;
constexpr float ShrinkTime = 0.1f;

// Turns a random point on the ground plane into one on the screen plane, within 0.5 of the centre.
Vector3 RandomScatter() {
    constexpr float Radius = 0.5f;
    const Vector3 onDisc = RandomUtil::RandomPositionXZ(Vector3(0), 1) * Radius;
    return {onDisc.x, onDisc.z, 0};
}

}  // namespace

Task<bool> RewardView::OnInitNode(UIAssetBlock& assetBlock) {
    const auto& data = Data<RewardViewData>();
    // The landing sound is optional and is skipped later if no name was given; the opening sound
    // is loaded in any case.
    if (!data.Audio.empty())
        _audio = co_await assetBlock.LoadAssetAsync<AudioClip>(FrameworkConst::GetSound(data.Audio));
    _show = co_await assetBlock.LoadAssetAsync<AudioClip>(FrameworkConst::GetSound(data.createAudio));
    co_return true;
}

void RewardView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<RewardViewData>();
    // Real time keeps the icons at their normal pace when a fever speeds up the game clock.
    Tween flight = Tween(this).RealTime().OnComplete([this] { Entry().UI().CloseUI(Serial()); });

    for (int i = 0; i < data.AnimationNumber; ++i) {
        const Ref<Image> image = _award->Instantiate<Image>(&Node());
        const Ref<SceneObject> icon = &image->Node();
        image->sprite = LoadAsset<Sprite>(GameItem::Icon(data.ItemType));
        image->color.a = 0;
        icon->SetPosition(data.FromPosition);

        // With 8 icons the last starts at 0.7 seconds, takes off at 1.7, lands at 1.9 and is gone
        // at 2.0.
        const float start = IconInterval * static_cast<float>(i);
        flight.Insert(start, MoveTo(icon, data.FromPosition + RandomScatter(), BurstTime))
            .Insert(start, FadeTo(image, 1, BurstTime))
            .CallAt(start, [this] { Entry().Audio().PlayUISound(_show); })
            .Insert(start + TakeOff, MoveTo(icon, data.ToPosition, FlightTime, Ease::InQuart))
            .Insert(start + TakeOff + FlightTime, ScaleTo(icon, 0.0f, ShrinkTime))
            .CallAt(start + TakeOff + FlightTime + ShrinkTime, [this, icon] {
                icon->Destroy();
                Data<RewardViewData>().RefreshCall();
                if (_audio) Entry().Audio().PlayUISound(_audio);
            });
    }
}

}  // namespace game
