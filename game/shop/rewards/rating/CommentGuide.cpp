/*
 * Decides when to ask for a rating and records the answer. After enough stars and a quiet time,
 * module events and finished videos call ShowCheck, which only marks the prompt as due. Update
 * then waits for a free screen and fires the event that opens the view. Each answer is saved
 * before the view closes.
 */
#include "game/shop/rewards/rating/CommentGuide.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/native/NativePlatformManager.h"
#include "framework/ui/UIManager.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/StarGate.h"
#include "game/shop/rewards/rating/CommentGuideView.h"

namespace game {
namespace {

// Game seconds after each start in which the player is left alone.
constexpr float QuietTime = 180;
constexpr int PostponeTime = 3 * TimeUtil::OneDaySecond;
constexpr int FramesBetweenTries = 5;

}  // namespace

Task<> CommentGuide::Load() {
    // Once rated, no listener is ever added. Activate is detached because its waits would hold up
    // loading.
    if (!_model->rate) Activate().Detach();
    return {};
}

Task<> CommentGuide::Activate() {
    co_await WaitForStars(*this, ActiveStar);
    co_await WaitForSeconds(QuietTime);

    using Answer = CommentGuideView::Events;
    OnViewEvent<CommentGuide>(Events::ShowView, [this] { return ShowUI<CommentGuideView>("UserRateView"); });
    OnViewEvent<CommentGuideView>(Answer::Feedback, &CommentGuide::OnFeedback);
    OnViewEvent<CommentGuideView>(Answer::Rate, &CommentGuide::OnRate);
    OnViewEvent<CommentGuideView>(Answer::Close, &CommentGuide::Postpone);
    Entry().NativePlatform().PreInAppRatting();
    AddModuleEventListener(CommentDirtyEventArgs::EventId, &CommentGuide::ShowCheck);
    AddModuleEventListener(PurchaseEventArgs::EventId, &CommentGuide::ShowCheck);
    Entry().Ads().AddCompleteListener({this, &CommentGuide::ShowCheck});
}

void CommentGuide::ShowCheck() {
    // Checked at the trigger, not when the prompt opens: a trigger that comes too early is
    // dropped, and a later one is needed.
    if (!_model->rate && TimeUtil::GetTimeStamp() >= _model->popTime && !HasUI<CommentGuideView>()) _due = true;
}

void CommentGuide::Update() {
    // Frames count only while a prompt is due, so the screen is looked at on every fifth such
    // frame.
    if (!_due || ++_tick < FramesBetweenTries) return;
    _tick = 0;
    InputEventDispatcher& input = Entry().InputEventDispatcher();
    if (Entry().UI().HasPopupWindow() || !input.Notthing()) return;
    // Cleared only once the screen is free, so a busy screen delays the prompt and does not cancel
    // it.
    _due = false;
    input.FireInputEvent(*this, Events::ShowView);
}

Task<> CommentGuide::OnRate() {
    Entry().NativePlatform().GotoMarket();
    _model->rate = true;
    SaveRecord(_model);
    return CloseUI<CommentGuideView>();
}

Task<> CommentGuide::OnFeedback() {
    Entry().NativePlatform().SendEmail();
    // Feedback does not count as a rating, so the player can be asked again after three days.
    return Postpone();
}

Task<> CommentGuide::Postpone() {
    _model->popTime = TimeUtil::GetTimeStamp() + PostponeTime;
    SaveRecord(_model);
    return CloseUI<CommentGuideView>();
}

}  // namespace game
