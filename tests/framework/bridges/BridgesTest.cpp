/*
 * Drives the ads, billing, privacy, notification and analytics bridges against a scripted SDK. A
 * test sets the answers on sdk, makes a request and lets frames run so that the answers arrive.
 * Callbacks write words into story, analytics events go into sent, and the expectations compare
 * the order of both. Settle empties story, so a later check sees just what came after it, while
 * sent keeps growing through a test.
 */
#include "framework/bridges/Notification.h"
#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/billing/BillingManager.h"
#include "framework/bridges/native/NativePlatformManager.h"
#include "framework/bridges/privacy/PrivacyModule.h"
#include "framework/bridges/privacy/PrivacyProcessor.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/log/GameLog.h"
#include "platform/core/Json.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/Bridge.h"
#include "platform/sdk/NotificationCenter.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using namespace testing;

constexpr int RemoveAds = 1, GemPack = 9;

class BridgesTest : public PlatformTest {
protected:
    BridgesTest() {
        // An event is kept as its name, one space and its content, so a test can cut out the
        // content at the first space.
        AnalyticsFile::Appended().Add([this](const std::string&, const std::string& name, const std::string& content) {
            sent.push_back(name + " " + content);
        });
    }

    void ShowVideo() {
        ads.ShowVideoAds([this](bool granted) { story.emplace_back(granted ? "granted" : "refused"); }, "page");
    }

    // The two callbacks leave separate words: the first tells whether the product was consumed,
    // the second whether the purchase was verified. One purchase can therefore be bought and still
    // suspect.
    void Purchase(int iapId) {
        billing.Purchase(
            iapId,
            [this](const PurchaseResult& result) {
                story.emplace_back(result.consumeSuccess ? "bought" : result.quit ? "cancelled" : "failed");
            },
            [this](const PurchaseResult& result) {
                story.emplace_back(result.verifySuccess ? "verified" : "suspect");
            });
    }

    void Restore() {
        // An empty optional means that the restore failed; an empty list is a success with nothing
        // owned.
        billing.SetRestoreCallback([this](const std::optional<RestoredPurchases>& restored) {
            story.push_back(restored ? "restored " + ToJson(restored->iapIds) : "not restored");
        });
        billing.RestorePurchase();
    }

    std::vector<std::string> Settle() {
        RunFrames(5);
        // Returns the words so far and leaves story empty for the next step of the test.
        return std::exchange(story, {});
    }

    SdkScript& sdk = Static<SdkScript>();
    AdsManager& ads = Entry().Ads();
    BillingManager& billing = Entry().Billing();
    std::vector<std::string> story, sent;
};

TEST_F(BridgesTest, OneVideoRunsAtATimeAndOnlyAWatchedOneIsGranted) {
    ads.AddAdListener([this](const AdEventObject& event) { story.push_back(event.page + " " + event.eventName); });
    ads.AddCompleteListener([this] { story.emplace_back("counted"); });
    // Two answers serve three requests. The second request comes while the first video is open and
    // uses up no answer, so Skip is left for the third.
    sdk.videos = {VideoAnswer::Reward, VideoAnswer::Skip};
    ShowVideo();
    ShowVideo();
    // The refusal is given inside the call and so stands before the events of the video that was
    // requested first.
    EXPECT_THAT(Settle(), ElementsAre("refused", "page show_ad", "page complete_ad", "granted", "counted"));
    ShowVideo();
    EXPECT_THAT(Settle(), ElementsAre("page show_ad", "refused"));

    sdk.videoReady = false;
    // With no video ready, the coupon takes its place: the grant comes inside the call, without a
    // frame and without ad events. It is then spent, so no video is on offer afterwards.
    ads.AddAdCoupon(1);
    EXPECT_EQ(ads.VideoPlatform(), "ad_coupon");
    ShowVideo();
    EXPECT_THAT(story, ElementsAre("granted", "counted"));
    EXPECT_FALSE(ads.HasVideoAds());
}

TEST_F(BridgesTest, VideoCallbackThatThrowsDoesNotBlockTheNextVideo) {
    // Without ads the callback runs inside the call, so the exception passes through ShowVideoAds
    // itself and no frames are needed.
    ads.SetAdsFree(true);
    ads.ShowVideoAds([](bool) { throw Error("broken"); }, "page");
    ShowVideo();
    EXPECT_THAT(story, ElementsAre("granted"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    // In this raw string \n is a backslash and a letter, because the line break is escaped inside
    // the JSON.
    EXPECT_THAT(sent, ElementsAre(StartsWith(R"(exception_log {"message":"Exception：broken\n)")));
}

// An error line carries the calls that led to it; an exception's has none, so the stack where it was caught is added.
TEST_F(BridgesTest, ErrorsAndExceptionsReachAnalyticsWithAStackTrace) {
    GameLog::Warning("odd");
    GameLog::Error("bad");
    Guard([] { throw Error("thrown"); });
    EXPECT_THAT(TakeErrors(), ElementsAre("bad", "thrown"));
    std::vector<std::string> messages;
    for (const std::string& event : sent) {
        using Content = std::map<std::string, std::string>;
        // Parsing the JSON turns the escaped line breaks back into real ones, which the checks on
        // the end of the text depend on.
        messages.push_back(FromJson<Content>(event.substr(event.find(' ') + 1)).at("message"));
    }
    // There are two messages for three log calls, as the warning sends no event.
    EXPECT_THAT(messages, ElementsAre(AllOf(StartsWith("Error：bad\n"), Not(EndsWith("\n"))),
                                      AllOf(StartsWith("Exception：thrown\n"), EndsWith("\n"))));
}

TEST_F(BridgesTest, EveryAnswerOfTheStoreReachesTheBuyer) {
    billing.SetTipsHook([this](int textId) { story.push_back(fmt::format("tip {}", textId)); });
    // Buy and Unverified differ only in the second callback. The other answers end with the first
    // one, and Unavailable shows a tip before it.
    const std::pair<StoreAnswer, std::vector<std::string>> cases[] = {
        {StoreAnswer::Buy, {"bought", "verified"}},
        {StoreAnswer::Unverified, {"bought", "suspect"}},
        {StoreAnswer::Cancel, {"cancelled"}},
        {StoreAnswer::Fail, {"failed"}},
        {StoreAnswer::Unavailable, {"tip 289", "failed"}},
    };
    for (const auto& [answer, expected] : cases) {
        sdk.store = {answer};
        // The gem pack is consumed when bought, so an earlier round does not stand in the way of
        // the next.
        Purchase(GemPack);
        EXPECT_EQ(Settle(), expected);
    }
}

TEST_F(BridgesTest, RequestsThatAreNotSentAreStillAnswered) {
    Purchase(-1);
    EXPECT_THAT(Settle(), ElementsAre("failed"));
    sdk.store = {StoreAnswer::Buy};
    Purchase(GemPack);
    // The first purchase is still open here, so this one and the restore are turned down, yet
    // their callbacks must run. Both refusals land between the two words of the first purchase.
    Purchase(RemoveAds);
    Restore();
    EXPECT_THAT(Settle(), ElementsAre("bought", "failed", "not restored", "verified"));
}

TEST_F(BridgesTest, RestoreReturnsWhatIsOwnedAndNoFinishedConsumable) {
    Restore();
    EXPECT_THAT(Settle(), ElementsAre("restored []"));
    for (const int product : {GemPack, RemoveAds}) {
        sdk.store = {StoreAnswer::Buy};
        Purchase(product);
        // The purchase has to finish before the next begins, since a second one is refused while
        // the first is open.
        Settle();
    }
    Restore();
    // The gem pack, 9, was consumed and is gone; RemoveAds, 1, stays owned.
    EXPECT_THAT(Settle(), ElementsAre("restored [1]"));
    Purchase(RemoveAds);
    // Buying what is already owned brings a restore first and then the failure.
    EXPECT_THAT(Settle(), ElementsAre("restored [1]", "failed"));
}

TEST_F(BridgesTest, PricesArriveUnaskedAndAMalformedAnswerChangesNothing) {
    std::string price;
    EXPECT_FALSE(billing.QueryPrice(GemPack, price));
    // The text is written even when the query returns false.
    EXPECT_EQ(price, "Unknown");
    // The malformed answer is sent ahead of the real prices. It costs one logged error, and the
    // prices still arrive.
    Bridge::SendMessage("BillingHandler", "_OnIapQueryResult", "{}");
    RunFrames();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(billing.QueryPrice(GemPack, price));
    EXPECT_THAT(price, MatchesRegex(R"(\$[0-9]+\.99)"));
}

TEST_F(BridgesTest, OutsideTheConsentRegionTheGameWaitsForItsOwnDialog) {
    Entry().Privacy().SetConfirmViewHook([this] { story.emplace_back("dialog"); });
    // Called for its effect: the first call starts the processor, so hooks and SDK answers have to
    // be set before it.
    PrivacyProcessor::GetInstance();
    // Twenty seconds is far beyond the limit for an unsettled region, which shows that waiting for
    // the dialog has no such limit.
    RunSeconds(20);
    EXPECT_THAT(story, ElementsAre("dialog"));
    EXPECT_FALSE(PrivacyProcessor::GetInstance().Completed());
    ads.AgreePrivacy();
    RunFrames();
    EXPECT_TRUE(PrivacyProcessor::GetInstance().Completed());
    EXPECT_EQ(sent.back(), R"(adjustDMA {"eea":false,"personalization":true,"userData":true})");
}

TEST_F(BridgesTest, UnsettledRegionTimesOut) {
    sdk.region = -1;
    PrivacyProcessor::GetInstance();
    // After 4.9 seconds the processor still waits, and after 5.1 it has given up, so the limit
    // lies between the two. Giving up completes the process without reporting any consent.
    RunSeconds(4.9);
    EXPECT_FALSE(PrivacyProcessor::GetInstance().Completed());
    RunSeconds(0.2);
    EXPECT_TRUE(PrivacyProcessor::GetInstance().Completed());
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(BridgesTest, ConsentFormAnswerIsReported) {
    sdk.region = 1;
    sdk.consentStatus = 2;
    PrivacyProcessor::GetInstance();
    RunFrames(3);
    EXPECT_TRUE(PrivacyProcessor::GetInstance().Completed());
    EXPECT_THAT(sent, ElementsAre(R"(adjustDMA {"eea":true,"personalization":false,"userData":true})"));
}

TEST_F(BridgesTest, AttributionEventMarkedOnceIsSentOnce) {
    // The second call is held back because the event was already sent once. The third does not ask
    // for that and goes out under the same name, which makes two.
    for (const bool once : {true, true, false}) Entry().NativePlatform().TrackAdjustEvent("level", once);
    EXPECT_THAT(sent, SizeIs(2));
}

TEST_F(BridgesTest, NotificationsFallDueAndTheDailyOneRepeats) {
    NotificationCenter& center = Static<NotificationCenter>();
    // The simulated clock counts in milliseconds, while ToUnix returns seconds. It starts at
    // 21:25:30, half a minute past the time of the daily notification.
    Clock::Simulate(Clock::ToUnix({2027, 1, 15, 21, 25, 30}) * 1000);
    Notification::RegisterNotificationChannel("channel", "name", "description");
    // A delay of 59 is refused with -1, while 60 is accepted.
    EXPECT_EQ(Notification::ScheduleNotification("a", "too soon", "", 1, 59, "channel"), -1);
    Notification::ScheduleNotification("b", "built", "", 1, 60, "channel");
    // 21:25 has already passed today, so the first delivery is due on the 16th.
    Notification::ScheduleCalendarNotification("c", "daily", "", 21, 25, 1, "channel");

    Clock::Skip(60);
    EXPECT_THAT(center.DeliverDue(), ElementsAre(Field(&LocalNotification::title, "built")));
    // The clock goes from 21:26:30 on the 15th to the same time on the 16th. The daily one is then
    // due and moves on to 21:25 on the 17th, while the delivered single one is gone.
    Clock::Skip(24 * 3600);
    EXPECT_THAT(center.DeliverDue(), ElementsAre(Field(&LocalNotification::title, "daily")));
    ASSERT_EQ(center.Scheduled().size(), 1u);
    EXPECT_EQ(center.Scheduled().begin()->second.fireTime, Clock::ToUnix({2027, 1, 17, 21, 25}));
}

TEST_F(BridgesTest, AnalyticsFileStaysBounded) {
    const auto folder = std::filesystem::path(TempDir()) / fmt::format("analytics-{}", getpid());
    std::filesystem::create_directories(folder);
    // The folder has to be set before the first append, as the files are looked for there
    // afterwards.
    Application::Env().dataFolder = folder;
    // Forty events of 100,000 characters make four million, enough to fill the current file and
    // push older lines into the second.
    for (int i = 0; i < 40; ++i) AnalyticsFile::Append("event", std::string(100'000, 'x'));
    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
        // file_size throws for a file that does not exist, so this also proves that both were
        // written.
        EXPECT_THAT(std::filesystem::file_size(folder / name), AllOf(Gt(0u), Le(AnalyticsFile::SizeLimit)));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace framework
