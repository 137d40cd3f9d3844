/*
 * Tests the stories in two ways. StoryTest writes story progress into the save, restarts, and lets
 * waiting time, taps and events move the chapters, chats and gifts on; much of it checks that
 * progress kept in StorylineModel is neither lost nor repeated when a window closes or the game
 * starts again. EllipsisTest needs only a canvas with one label and checks how a message preview
 * is shortened.
 */
#include "game/goals/story/MessageView.h"
#include "game/goals/story/Storyline.h"
#include "game/goals/story/StorylineView.h"
#include "game/shell/module/GameEvents.h"
#include "platform/ui/Paragraph.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
constexpr int GiftResearch = 113;
constexpr int Chapters = 3;

class StoryTest : public WorldTest {
protected:
    // Starts again with the stories unlocked and this far.
    void Resume(std::vector<StorylineModelInfo> stories) {
        // Each story's record is overwritten as a whole, so fields that a test leaves out return
        // to their defaults. StoryID must be set, as it selects the record.
        game.EditSave<StorylineModel>([stories](StorylineModel& model) {
            model.FuncLock = model.ChatLock = false;
            for (const auto& story : stories) *model.GetStorylineModelInfo(story.StoryID) = story;
        });
        game.Restart();
    }

    // Looked up at each call, so that it follows the record in use after a restart.
    StorylineModelInfo& Story(int id) { return *game.Record<StorylineModel>().GetStorylineModelInfo(id); }
    const std::vector<int>& Cells() { return game.Record<StorylineModel>().ActiveStoryGifts; }
    void CloseAllDialogs() {
        // Closes the windows by an event from a module, not by their own buttons.
        Wallet().FireModuleEvent(CloseDialogEventArgs::Create());
        game.ExpectNoView("Storyline");
    }
};

TEST_F(StoryTest, AChapterWaitsForTheUnlockItsTimeItsStarsAndItsRoom) {
    game.Wait(10);
    EXPECT_TRUE(game.Record<StorylineModel>().StorylineModelInfos.empty());
    Module<Storyline>()->Unlock();
    // Kept to show that the restart does not set the release time anew.
    const TimeStamp release = Story(2).ReleaseTime;
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("message_btn"));
    game.Expect("the first message", [this] { return Story(1).EntryCount() == 1; });
    game.Reach("message_btn");

    game.Restart(1000);
    EXPECT_EQ(Story(2).ReleaseTime, release);
    // With time and stars no longer in the way, story 2 is held back by its missing room alone,
    // while story 4 begins.
    playtest::SetStars(100);
    game.Wait(1);
    EXPECT_EQ(Story(2).EntryCount(), 0) << "there is no market";
    EXPECT_EQ(Story(4).EntryCount(), 1);
    EXPECT_EQ(Story(6).EntryCount(), 0);
}

TEST_F(StoryTest, AChatGoesOnAfterItsWindowWasClosedFromOutside) {
    Resume({{.StoryID = 1, .ChapterStep = 0}});
    game.Tap("message_btn");
    game.Tap("chat_1");
    CloseAllDialogs();
    // Messages keep arriving with the window closed and are counted as unread.
    game.Wait(5);
    EXPECT_EQ(Story(1).UnreadCount(), 2);

    game.Restart();
    game.Tap("message_btn");
    game.Tap("chat_1");
    game.Reach("reply_1");
    // The two replies have indexes 0 and 1. Choices outside them are posted directly to the view
    // and must leave the chat waiting for the real tap.
    for (const int index : {-1, 2}) {
        const auto view = Module<Storyline>()->GetUI<StorylineView>();
        view->Post(StorylineView::Events::SelectMessage, StorylineView::SelectMessageInfo{1, index});
    }
    game.Tap("reply_2");
    game.Expect("the chat's end", [this] { return Story(1).ChapterStep == 1; });
    // The second reply leads from 1102 to 1105. A choice accepted from the loop above would have
    // changed this path.
    EXPECT_THAT(Story(1).ConversationIndexes, ElementsAre(1101, 1102, 1105, 1106, 1107));
    EXPECT_EQ(Story(1).UnreadCount(), 0);
}

TEST_F(StoryTest, ARestartAtAChatsEndDoesNotRepeatItsMarkers) {
    using enum SystemMessage::Kind;
    // The save stands between two steps: both closing markers are recorded, but the chapter index
    // has not moved on. Finishing after the restart must leave it at two markers.
    Resume({{.StoryID = 1,
             .SplitScreenIndex = 2,
             .ConversationIndexes = {1301, 1306},
             .SystemMessage = {{1, ClosingText, "100032"}, {1, GiftCard, "1"}},
             .ChapterStep = 0}});
    game.Expect("the story's end", [this] { return Story(1).SplitScreenIndex == Chapters; });
    EXPECT_EQ(Story(1).SystemMessage.size(), 2u);
}

TEST_F(StoryTest, ACompletionBelongsToItsOwnAction) {
    const StorySplitScreenInfo chapter;
    StoryActionObject object(chapter, std::make_shared<StorylineModelInfo>(StorylineModelInfo{.ChapterStep = 0}));
    const Action first = object.Completion();
    first();
    // Reads the flag and clears it, so that the next check sees only what the second call does.
    EXPECT_TRUE(std::exchange(object.complete, false));
    ++object.modelInfo->ChapterStep;
    // The callback was made for step 0 and the story is now at step 1, so a late call must not
    // complete the new step.
    first();
    EXPECT_FALSE(object.complete);
}

TEST_F(StoryTest, AWaitKeepsItsEndOverARestart) {
    Resume({{.StoryID = 6, .SplitScreenIndex = 2, .ChapterStep = 0}});
    // 40 seconds of the minute pass during the restart and at most 20 remain. A wait that began
    // again would miss that limit.
    game.Restart(40);
    EXPECT_EQ(Story(6).ChapterStep, 0);
    game.Expect("the rest of the minute", [this] { return Story(6).ChapterStep == 1; }, 20);
}

TEST_F(StoryTest, GiftsGiveTheirBonusWhileInACell) {
    constexpr int Gone = 99;
    // Stories 1 to 3 are at their last chapter, which makes their gifts available.
    Resume({{1, Chapters}, {2, Chapters}, {3, Chapters}, {.StoryID = Gone, .ConversationIndexes = {Gone}}});
    const auto revenue = [] { return DataOf(301).GetRoomProperty(RoomPropertyType::Revenue); };
    const float plain = revenue();
    game.Tap("message_btn");
    game.Tap("gifts_tab");
    // There are two cells, so the third gift stays out, and the cells keep the order of the taps:
    // 2, then 1.
    for (const int gift : {2, 1, 3}) game.Tap(fmt::format("gift_{}/switch_button", gift));
    EXPECT_THAT(Cells(), ElementsAre(2, 1));
    const float raised = revenue();
    EXPECT_GT(raised, plain);

    game.Restart();
    // Equal, not higher: loading applies the bonus once.
    EXPECT_EQ(revenue(), raised);
    game.Tap("message_btn");
    game.Tap("gifts_tab");
    game.Tap("gift_1/switch_button");
    // Gift 2 is still in its cell, so the rise in this room came from gift 1 alone.
    EXPECT_EQ(revenue(), plain);

    game.Record<TechnologyModel>().UpgradeTechnology(GiftResearch, 1);
    Wallet().FireModuleEvent(TechnologyActiveEvent::Create(GiftResearch));
    // The research adds a third cell, and one of the three is in use.
    game.ExpectText("1/3");
}

TEST_F(StoryTest, ResearchThatEndedWhileAwayGivesItsCell) {
    game.EditSave<TechnologyIncubatorModel>([](TechnologyIncubatorModel& model) {
        // The end time is long past, so the research finishes on loading, before the stories are
        // unlocked. The extra cell must still be there after the unlock.
        model.IncubatorInfos.front() = {.Serial = 1, .Target = GiftResearch, .Level = 1, .EndTime = 1};
    });
    game.Restart();
    game.Wait(1);
    Module<Storyline>()->Unlock();
    EXPECT_EQ(Cells().size(), 3u);
}

using EllipsisTest = platform::CanvasTest;

TEST_F(EllipsisTest, APreviewThatDoesNotFitGivesItsLastThreeCharactersForTheEllipsis) {
    constexpr std::string_view Dog = "犬";
    const auto dogs = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += Dog;
        return text;
    };
    Show(R"(<Text name="preview" size="100 50" fontSize="30" wrap="false"/>)");
    const Ref<Text> label = Find<Text>("preview");
    // One letter's advance at the label's font size, so that the cases can give widths in
    // characters.
    const float dogWidth = platform::Paragraph(Dog).Letters().front().advance * label->fontSize;
    // A width of 10.5 holds ten characters; three give way to the ellipsis and seven stay. At 3.5
    // nothing would remain, so the text is left whole. Tags take no room: at 8.5 eight fit and
    // five stay, three plain and two coloured. The cut also drops the closing tag.
    const struct {
        std::string value;
        float room;  // in dogs
        std::string shown;
    } cases[] = {
        {dogs(20), 10.5f, dogs(7) + "…"},
        {dogs(20), 4.5f, dogs(1) + "…"},
        {dogs(20), 3.5f, dogs(20)},
        {dogs(10), 10.5f, dogs(10)},
        {dogs(10), 9.5f, dogs(6) + "…"},
        {"", 3.5f, ""},
        {"<color=#E07B00>" + dogs(20) + "</color>", 10.5f, "<color=#E07B00>" + dogs(7) + "…"},
        {dogs(3) + "<color=#E07B00>" + dogs(3) + "</color>" + dogs(14), 8.5f,
         dogs(3) + "<color=#E07B00>" + dogs(2) + "…"},
    };
    for (const auto& [value, room, shown] : cases) {
        label->Rectangle().SetWidth(room * dogWidth);
        MessageView::SetTextWithEllipsis(*label, value);
        EXPECT_EQ(label->GetText(), shown) << room << " " << value;
    }
}

TEST_F(EllipsisTest, AnEllipsisNeverCutsACharacterApart) {
    Show(R"(<Text name="preview" size="600 50" fontSize="30" wrap="false"/>)");
    const Ref<Text> label = Find<Text>("preview");
    // Each as a reader sees one character: a letter and its accent, a family of joined emoji, a flag.
    for (const std::string_view character : {"e\u0301", "\U0001F469\u200D\U0001F467", "\U0001F1EF\U0001F1F5", "ё"}) {
        std::string value;
        // Long enough that the label has to shorten it, which the check for the ellipsis confirms.
        for (int i = 0; i < 80; ++i) value += character;
        MessageView::SetTextWithEllipsis(*label, value);
        const std::string shown = label->GetText();
        ASSERT_TRUE(shown.ends_with("…")) << character;
        const std::string_view kept = std::string_view(shown).substr(0, shown.size() - std::string_view("…").size());
        EXPECT_TRUE(value.starts_with(kept)) << character;
        // Whole characters only: the accented e takes 3 bytes, so 10 bytes kept would mean a cut
        // inside one.
        EXPECT_EQ(kept.size() % character.size(), 0u) << character;
        // An empty rest would pass both checks above.
        EXPECT_GT(kept.size(), 0u) << character;
    }
}

}  // namespace
}  // namespace game
