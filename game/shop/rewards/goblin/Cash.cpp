/*
 * Carries one pickup from its drop to its end: it flies to its landing point, turns there, and
 * goes back to the pool when its time is up or when it is tapped, which also pays cash by the star
 * total. The tween is the mark of being out as well as the animation. A tap therefore tests it,
 * then kills it before parking, or its completion would park the pickup a second time.
 */
#include "game/shop/rewards/goblin/Cash.h"

#include "framework/audio/AudioManager.h"
#include "game/shell/player/Player.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "platform/core/Clock.h"

namespace game {
namespace {

constexpr int CashPerStar = 6;
constexpr float FlightTime = 0.5f;
constexpr float DegreesPerSecond = 90, OnItsSide = 90;

// Shared by all pickups.
struct TapRun {
    static constexpr double MaxGap = 1;

    double lastTime = 0;
    std::size_t step = 0;
};

}  // namespace

void Cash::Spawn(Vector3 position, Vector3 to, float duration) {
    const auto turn = [this](float degrees) { _model->SetLocalRotation(Euler({0, degrees, OnItsSide})); };
    Node().SetPosition(position);
    _life = Tween(this, MoveTo(&Node(), to, FlightTime))
                .Append(Animate(0.0f, duration * DegreesPerSecond, duration, turn, Ease::Linear))
                .OnComplete([this] { SceneVariants::RemoveCash(*this); });
}

void Cash::OnPointerClick(const PointerEvent&) {
    if (!IsOut()) return;
    _life.Kill();
    // With no bonus, 40 stars pay 40 * 6 = 240.
    const int perStar = CashPerStar + Rewards::BonusOn(CashPerStar, GalleryAddon::GoblinRevenueAddRatio);
    Rewards::Give(ItemType::Cash, Module<Player>()->Star() * perStar, "fortune_cat",
                  RewardAnimationData::Create(Node().Position(), true));
    SceneVariants::RemoveCash(*this);
    PlayClickSound();
}

void Cash::PlayClickSound() const {
    TapRun& run = Static<TapRun>();
    const double gap = Clock::RealTime() - std::exchange(run.lastTime, Clock::RealTime());
    // With three clips, quick taps play 0, 1, 2, 2; a gap of over a second goes back to 0.
    run.step = gap > TapRun::MaxGap ? 0 : std::min(run.step + 1, _clickSounds.size() - 1);
    Entry().Audio().PlayUISound(_clickSounds.at(run.step));
}

}  // namespace game
