/*
 * Drives each story round a loop: Continue hands a waiting chapter to the trigger manager and a
 * started one to the action manager, and their callbacks, OnNewChapter and OnChapterCompletion,
 * lead back to Continue until the story has ended. The progress objects are shared pointers, so a
 * step changed here is seen by whoever else holds that story. Init must run first, since it builds
 * the managers; chapters are queued and ticked only after Activate.
 */
#include "game/goals/story/Storyline.h"

#include "game/goals/story/StorylineView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/staff/technology/TechnologyDataTable.h"

namespace game {

void Storyline::Init() {
    using ChapterCallback = Delegate<void(StoryProgress)>;
    // The data comes first, since Data() dereferences it, and the conversation before the action
    // manager, which is built with it.
    _storyData = std::make_shared<StoryData>();
    _storyGiftManager.emplace(Data());
    _storyConversation.emplace(Data(), *this);
    _storyTriggerManager.emplace(ChapterCallback(this, &Storyline::OnNewChapter));
    _storyActionManager.emplace(ChapterCallback(this, &Storyline::OnChapterCompletion), *_storyConversation, Data());

    using View = StorylineView;
    OnViewEvent<MainMenuView>(MainMenuView::Events::Message, &Storyline::ShowStorylineView);
    CloseOnViewEvent<View>();
    OnViewEvent<View>(View::Events::SelectMessage, [this](View::SelectMessageInfo reply) {
        _storyConversation->SendReply(reply.StoryId, reply.MessageIndex);
    });
    OnViewEvent<View>(View::Events::ReadMessage,
                      [this](int storyId) { Data().Model().GetStorylineModelInfo(storyId)->MarkRead(); });
    OnViewEvent<View>(View::Events::ChangeGiftStatus, &Storyline::OnChangeGiftStatus);
}

Task<> Storyline::Load() {
    if (!Data().Model().FuncLock) Activate();
    return {};
}

void Storyline::Unlock() {
    Data().Model().FuncLock = false;
    Activate();
}

Task<> Storyline::ShowStorylineView() {
    if (_active) co_await ShowUI<StorylineView>("Storyline", Spawn<StorylineViewData>(_storyData));
}

void Storyline::Activate() {
    // Load and Unlock both lead here. Only the first call goes on, so the listener is not added
    // twice and no chapter is queued twice.
    if (std::exchange(_active, true)) return;
    AddModuleEventListener(&Storyline::OnTechEvent);
    // Research may have finished while nobody listened.
    _storyGiftManager->ResizeActiveCells();
    if (!Data().Model().ChatLock) Module<Player>()->SetMessageActive();
    for (const StorylineInfo& story : Data().StoryLinesList()) Continue(Data().Model().GetStorylineModelInfo(story.ID));
    Data().SaveData();
}

void Storyline::Update() {
    if (!_active) return;
    _storyTriggerManager->Heartbeat();
    _storyActionManager->Heartbeat();
    _storyConversation->Heartbeat();
}

void Storyline::Continue(StoryProgress progress) {
    if (Data().IsEnd(*progress)) return;
    const StorySplitScreenInfo& chapter = Data().CurrentChapter(*progress);
    if (progress->ChapterStep == StorylineModelInfo::Waiting) {
        _storyTriggerManager->AddTrigger(chapter, std::move(progress));
    } else {
        _storyActionManager->AddActionLine(chapter, std::move(progress));
    }
}

void Storyline::OnNewChapter(StoryProgress progress) {
    Continue(std::move(progress));
    Data().SaveData();
}

void Storyline::OnChapterCompletion(StoryProgress progress) {
    // Must go back to 0, or AddTrigger would keep the finished chapter's time, which has passed,
    // and skip the new delay. In a story of two chapters the index goes from 0 to 1 and waits
    // again, then to 2, where the story is over.
    progress->ReleaseTime = 0;
    progress->ChapterStep = StorylineModelInfo::Waiting;
    ++progress->SplitScreenIndex;
    Continue(progress);
    Data().SaveData();
    RefreshView();
}

void Storyline::OnTechEvent(const TechnologyActiveEvent& event) {
    if (event.TechId != TechnologyId::GiftCells) return;
    _storyGiftManager->ResizeActiveCells();
    RefreshView();
}

void Storyline::OnChangeGiftStatus(int giftId) {
    _storyGiftManager->ToggleGift(giftId);
    RefreshView();
}

void Storyline::RefreshView() const {
    if (const auto view = GetUI<StorylineView>()) view->RefreshPage();
}

}  // namespace game
