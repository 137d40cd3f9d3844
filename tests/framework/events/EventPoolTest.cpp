/*
 * Checks when an event pool delivers, what handlers may do to it meanwhile and what its modes
 * refuse. Fire queues an event for the next update, while FireNow delivers inside the call.
 * Handlers add to one string, heard, so its letters show who ran and in what order.
 */
#include "framework/events/EventCenter.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Ping : EventArgs<Ping> {
    int Number = 0;
};
struct Pong : EventArgs<Pong> {};

// Being an Object lets the fixture own the handlers it subscribes.
class EventPoolTest : public PlatformTest, public Object {
public:
    void Note(const Ping& ping) { heard += std::to_string(ping.Number); }
    void Mark() { heard += 'm'; }

protected:
    static Ref<EventPool> Make(EventPoolMode mode) { return Entry().EventCenter().CreateEventPool(mode); }

    std::string heard;
    const EventHandler note{this, &EventPoolTest::Note};
    const EventHandler mark{this, &EventPoolTest::Mark};
    const Ref<EventPool> pool = Make(EventPoolMode::AllowDuplicateHandler);
};

TEST_F(EventPoolTest, DeliversInTheNextUpdateAlongWithWhatHandlersFire) {
    pool->Subscribe(note);
    // This handler fires while the queue is being worked off. Its 3 joins the end and is delivered
    // in the same update, after the waiting 1.
    pool->Subscribe({this, [this](const Pong&) { pool->Fire(this, Ping::Create(3)); }});
    pool->Fire(this, Pong::Create());
    pool->Fire(this, Ping::Create(1));
    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "13");
}

TEST_F(EventPoolTest, AHandlerMayUnsubscribeOthersWhichMovesCursorsByHandlerAlone) {
    pool->Subscribe({this, [this](const Ping&) {
                         // A handler built anew from the same owner and method counts as equal to
                         // note.
                         pool->Unsubscribe({this, &EventPoolTest::Note});
                         // The running dispatch of Ping has mark as its next handler once note is
                         // gone. Taking mark off Pong moves that position too, since only the
                         // handler is compared, so mark is skipped for this Ping although it stays
                         // subscribed to it.
                         pool->Unsubscribe(Pong::EventId, mark);
                     }});
    pool->Subscribe(note);
    pool->Subscribe(Ping::EventId, mark);
    pool->Subscribe(Pong::EventId, mark);
    pool->FireNow(this, Ping::Create(1));
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(pool->Check(Ping::EventId, mark));
}

TEST_F(EventPoolTest, SubscriptionsEndWithTheirOwnerEvenDuringADispatch) {
    auto owner = std::make_unique<Object>();
    pool->Subscribe(Ping::EventId, {owner.get(), [&] {
                                        // The owner dies inside its own handler, which must also
                                        // silence its second handler before its turn comes.
                                        owner.reset();
                                        // Subscribed during the dispatch, note still runs in it,
                                        // after mark. These two are the ones left to count.
                                        pool->Subscribe(note);
                                    }});
    pool->Subscribe(Ping::EventId, {owner.get(), [this] { heard += "late"; }});
    pool->Subscribe(Ping::EventId, mark);
    pool->FireNow(this, Ping::Create(1));
    EXPECT_EQ(heard, "m1");
    EXPECT_EQ(pool->Count(Ping::EventId), 2);
}

TEST_F(EventPoolTest, AFailingHandlerLeavesTheRestForTheNextFrame) {
    pool->Subscribe(Pong::EventId, {this, [] { throw Error("broken"); }});
    pool->Subscribe(Pong::EventId, mark);
    pool->Subscribe(note);
    pool->Fire(this, Pong::Create());
    pool->Fire(this, Ping::Create(1));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The exception ends the whole update: mark loses this Pong for good, while the Ping behind it
    // stays queued for the next frame.
    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "1");
}

TEST_F(EventPoolTest, ModesRefuseWhatTheyDoNotAllow) {
    const auto fails = [](const char* message) { return ThrowsMessage<Error>(message); };
    const auto single = Make(EventPoolMode::Default), multi = Make(EventPoolMode::AllowMultiHandler);
    EXPECT_THAT([&] { multi->FireNow(this, Spawn<BaseEventArgs>(7)); }, fails("Event '7' not allow no handler."));
    // The pool is listed twice, so it gets the same handler twice and later answers one event with
    // "mm". For the stricter pools this first subscription is still allowed.
    for (const auto& each : {single, multi, pool, pool}) each->Subscribe(7, mark);
    EXPECT_THAT([&] { single->Subscribe(7, note); }, fails("Event '7' not allow multi handler."));
    EXPECT_THAT([&] { multi->Subscribe(7, mark); }, fails("Event '7' not allow duplicate handler."));
    EXPECT_THAT([&] { multi->Unsubscribe(7, note); }, fails("Event '7' not exists specified handler."));
    EXPECT_THAT([&] { multi->Fire(this, nullptr); }, fails("Event is invalid."));
    pool->FireNow(this, Spawn<BaseEventArgs>(7));
    EXPECT_EQ(heard, "mm");
}

}  // namespace
}  // namespace framework
