/*
 * Routines for the messages and gifts of the storyline, each making at most one move a call and
 * returning whether it did. They hold references to the story data, so their conditions see what
 * the taps change.
 */
#include "game/goals/story/Storyline.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {

using namespace game;

bool ReplyToFriend(Hands& hands) {
    const StoryData& stories = Module<Storyline>()->Data();
    for (const StoryProgress& chat : stories.Chats()) {
        if (!stories.NeedTalk(*chat)) continue;
        hands.Open("Storyline", "message_btn");
        hands.Tap("messages_tab");
        hands.Tap(fmt::format("chat_{}", chat->StoryID));
        // The count before the tap picks the reply and is the mark to pass. With three choices, 5
        // entries give reply_3 and 6 give reply_1, so the answers vary but are repeatable. There
        // must be at least one choice to divide by.
        const int entries = chat->EntryCount();
        const auto reply = entries % std::ssize(stories.CurrentEntry(*chat).NextID) + 1;
        hands.Tap(fmt::format("reply_{}", reply), [&] { return chat->EntryCount() > entries; });
        return true;
    }
    return false;
}

bool DisplayGift(Hands& hands) {
    const StoryData& stories = Module<Storyline>()->Data();
    const auto holds = [&](int gift) { return stories.Model().FindCell(gift) != StorylineModel::NoCell; };
    for (const StoryGiftInfo* gift : stories.GetGifts()) {
        // A gift needs a free cell, which is found by looking up EmptyCell like a gift.
        if (holds(gift->ID) || !holds(StorylineModel::EmptyCell)) continue;
        hands.Open("Storyline", "message_btn");
        hands.Tap("gifts_tab");
        hands.Tap(fmt::format("gift_{}/switch_button", gift->ID), [&] { return holds(gift->ID); });
        return true;
    }
    return false;
}

}  // namespace playtest::routines
