/*
 * Plays guides one at a time from a list of those not yet completed. Update tests one pending
 * guide per call, starting once the scene is entered; a due guide runs as a coroutine that opens
 * the guide view, plays its steps in order and hands over to Finish. Finish closes the view, turns
 * saving back on, records the guide and looks at once for a follow-up. _doingUnit is set while a
 * guide plays and keeps Update from starting a second one.
 */
#include "game/goals/guide/GameGuide.h"

#include <fmt/ranges.h>

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/log/GameLog.h"
#include "framework/tables/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GuideView.h"
#include "game/goals/guide/GuideVocabulary.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shell/widgets/ScrollViewButton.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

constexpr int CameraMilliseconds = 500;
// A target may still be loading when its step begins.
constexpr int TargetPatienceMilliseconds = 1500;

InputEventDispatcher& Dispatcher() { return Entry().InputEventDispatcher(); }

bool IsNeedless(const GuideModel& guide) {
    return !guide.condition.empty() && GuideTest::Condition(guide.condition).Holds(guide.conditionParam);
}

// Aiming a skill counts, though its view is no popup: it hides the main menu and takes the taps on rooms.
bool HasWindow() { return Entry().UI().HasPopupWindow() || Module<SimWorld>()->Data().PrepareSkill(); }

// The guide's view opens through the dispatcher, which would refuse while it is busy.
bool IsDue(const GuideModel& guide) {
    const GuideTest& trigger = GuideTest::Trigger(guide.trigger);
    return Dispatcher().Notthing() && (trigger.overWindows || !HasWindow()) && trigger.Holds(guide.triggerParam);
}

bool CanBeTapped(const Ref<SceneObject>& target) {
    if (!target || !target->ActiveInHierarchy()) return false;
    const Button* button = target->FindComponent<Button>();
    const auto* rowButton = target->FindComponent<ScrollViewButton>();
    // A target with neither kind of button passes as long as it is active.
    return (!button || button->interactable) && (!rowButton || rowButton->Interactable);
}

Ref<SceneObject> FindTarget(SceneObject& scope, std::span<const std::string_view> path) {
    if (path.empty()) return CanBeTapped(&scope) ? &scope : nullptr;
    Ref<SceneObject> target;
    scope.ForEachInTree(Include::ActiveOnly, [&](SceneObject& node) {
        // Names may skip levels: "Shop/Buy" finds a Buy at any depth below a Shop. If one Shop
        // holds no Buy that can be tapped, the search goes on to the next.
        if (!target && &node != &scope && node.Name() == path.front()) target = FindTarget(node, path.subspan(1));
    });
    return target;
}

}  // namespace

void GameGuide::Init() {
    _guideData = LoadRecord<GuideData>();
    const auto& guides = Table<GuideModelTable>(GuideModelTable::TableName).Values;
    for (const auto& [id, guide] : guides) {
        if (!CompleteGuide(id)) AddGuide(guide);
    }
    std::vector<int> unknown;
    std::ranges::copy_if(_guideData->CompletedUnits(), std::back_inserter(unknown),
                         [&](int id) { return !guides.contains(id); });
    if (!unknown.empty()) {
        Log::Warning("{} saved guides are in no table: {}", unknown.size(), fmt::join(unknown, ", "));
    }
    Dispatcher().SetGuideCheck({this, [this] { return _doingUnit != nullptr; }});
    OnViewEvent<GameGuide>(Events::ShowGuideMask, &GameGuide::ShowGuideMask);
    OnViewEvent<GuideView>(GuideView::Events::Escape, [] { return Module<Player>()->ShowExitDialog(); });
}

Task<> GameGuide::Load() {
    _cameraController = Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->Node().GetComponent<CameraController>();
    return {};
}

bool GameGuide::DoingGuide(int guideId) const { return _doingUnit && _doingUnit->guideId == guideId; }

void GameGuide::Update() {
    if (!_enterScene) {
        _enterScene = Entry().Blackboard().GetBoolValue(BlackboardType::EnterScene);
    } else if (!_doingUnit && !_units.empty()) {
        // The index is past the end after a full round or when the last entry has been taken out.
        if (_idx >= _units.size()) _idx = 0;
        TestPending();
    }
}

// Returns true when the guide has left the list, being done, needless or started, and false when
// it was put back in its place and the index moved on.
bool GameGuide::TestPending() {
    const GuideModel& guide = *_units[_idx];
    // Taken out first, so that a row that cannot be read complains only once.
    const auto place = _units.erase(_units.begin() + static_cast<std::ptrdiff_t>(_idx));
    if (CompleteGuide(guide.guideId)) return true;
    if (IsNeedless(guide)) {
        MarkDone(guide);
        _idx = 0;
    } else if (IsDue(guide)) {
        Play(guide).Detach();
    } else {
        _units.insert(place, &guide);
        ++_idx;
        return false;
    }
    return true;
}

Task<> GameGuide::Play(const GuideModel& guide) {
    _doingUnit = &guide;
    Module<GameTrack>()->GuideTrack({guide.guideId, "on"});
    // A forced guide keeps saving off until Finish and is recorded only there, so quitting midway
    // leaves it unrecorded; any other is recorded before its first step.
    guide.forced ? Entry().DataModel().SetWriteEnable(false) : MarkDone(guide);

    Dispatcher().FireInputEvent(*this, Events::ShowGuideMask);
    // Each step gets the view through GetUI, so the event that opens it must have run first.
    co_await WaitUntil([] { return Dispatcher().Notthing(); });
    for (const GuideStep& step : guide.procedure) {
        // Whatever fails, the guide must end: it blocks the screen, and may have switched saving off.
        try {
            co_await PlayStep(step, GetUI<GuideView>());
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    Finish(guide);
}

Task<> GameGuide::ShowGuideMask() {
    // The view of the guide before may still be closing when a follow-up starts.
    co_await _closing;
    co_await ShowUI<GuideView>("GuideView");
}

void GameGuide::Finish(const GuideModel& guide) {
    _closing = CloseUI<GuideView>();
    // Saving must be on again before MarkDone, which writes the record.
    Entry().DataModel().SetWriteEnable(true);
    MarkDone(guide);
    Module<GameTrack>()->GuideTrack({guide.guideId, "finish"});
    // Cleared before the loop, since a guide started there sets it anew.
    _doingUnit = nullptr;

    // A guide that follows on this one starts at once.
    _idx = 0;
    // Each false has moved the index on, so this is one pass at most and stops at the first guide
    // that leaves the list.
    while (_idx < _units.size() && !TestPending()) {
    }
}

void GameGuide::MarkDone(const GuideModel& guide) {
    if (!CompleteGuide(guide.guideId)) _guideData->AddUnitData(guide.guideId);
    Entry().DataModel().SaveAllData();
}

Task<> GameGuide::PlayStep(const GuideStep& step, Ref<GuideView> view) {
    view->CloseClick(step.enterDelay);
    view->CloseDialog();

    std::vector<Task<>> ends;
    if (!step.enterName.empty()) {
        const GuideAction& action = GuideAction::Find(step.enterName);
        Task<> running = action.run(step);
        // Only an action with endsStep set takes part in ending the step.
        if (action.endsStep) ends.push_back(std::move(running));
    }
    if (step.enterDelay > 0) co_await Delay(step.enterDelay);
    if (step.cameraLockInfo) {
        _cameraController->LockCamera(step.cameraLockInfo->position, step.cameraLockInfo->size);
        co_await Delay(CameraMilliseconds);
    }
    if (step.dialogueText > 0) ends.push_back(view->ShowDialog(step.spine, step.emoji, step.sound, step.dialogueText));
    if (!step.hintTarget.empty()) ends.push_back(AwaitTap(step, view));

    // The first end wins.
    co_await WaitUntil([&] { return ends.empty() || std::ranges::any_of(ends, &Task<>::IsDone); });
    // The losers must not run on into the next step. A step with nothing to wait for comes here at
    // once.
    for (Task<>& end : ends) end.Cancel();
    Dispatcher().SetInputListener({}, {});
    view->CloseInteraction();

    if (step.exitDelay > 0) co_await Delay(step.exitDelay);
    if (step.cameraLockInfo) _cameraController->CancelLock();
    // Detached, so the next step does not wait for the exit action.
    if (!step.exitName.empty()) GuideAction::Find(step.exitName).run(step).Detach();
}

// Ends when the view event of the tap has run, or as soon as it is clear that there can be no tap.
Task<> GameGuide::AwaitTap(const GuideStep& step, Ref<GuideView> view) {
    // The parts are views into step.hintTarget, so the step must outlive this task.
    const std::vector<std::string_view> path = SplitWords(step.hintTarget, "/");
    const WaitUntil patience = Delay(TargetPatienceMilliseconds);
    Ref<SceneObject> target;
    co_await WaitUntil([&] { return (target = FindTarget(Scene::Root(), path)) || patience.await_ready(); });
    if (!target) co_return GameLog::Error("Guide error! not found gameObject {0}", step.hintTarget);

    view->ShowClick(target, step.hintRotation, {step.highlightWidth, step.highlightHeight});
    // Shared with the listener, which PlayStep removes only after cancelling this task, so the
    // flag may be needed longer than this frame.
    const auto tapped = std::make_shared<bool>(false);
    const auto onTap = [tapped, view, keepsHand = step.delayCloseClick] {
        *tapped = true;
        keepsHand ? view->CloseInteraction() : view->CloseClick(0);
    };
    Dispatcher().SetInputListener(onTap, {});
    // A target that is hidden or disabled without a tap also ends the wait, or the guide would
    // hang here.
    co_await WaitUntil([&] { return Dispatcher().Notthing() && (*tapped || !CanBeTapped(target)); });
}

}  // namespace game
