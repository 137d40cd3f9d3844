/*
 * Records what the tracking module hands to the analytics SDK and compares it as text, down to key
 * order and number forms. Sent collects what arrives during one step, joins name and content into
 * one line and can be narrowed to one kind. The milestone and purchase tests call the tracker
 * several times in a row, and the result of a call depends on what earlier ones have reported.
 */
#include "game/shell/track/GameTrack.h"

#include "platform/sdk/AnalyticsFile.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using namespace testing;

class GameTrackTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    // What reaches the SDK during `step`: tokens, and the names and contents of events.
    static Lines Sent(const std::function<void()>& step, std::string_view kind = {}) {
        // The lambda uses `lines` and `kind` by reference, so it must not be called after this
        // function returns. It is registered under the local listener, which is destroyed before
        // `lines`.
        Lines lines;
        Object listener;
        AnalyticsFile::Appended().Add({&listener, [&](const auto& sentKind, const auto& name, const auto& content) {
                                           if (kind.empty() || sentKind == kind) lines.push_back(name + content);
                                       }});
        step();
        return lines;
    }
    static GameTrack& track() { return *Module<GameTrack>(); }
};

TEST_F(GameTrackTest, ContentsKeepTheirKeyOrderAndNumberForms) {
    playtest::SetStars(3);
    EXPECT_THAT(Sent([] {
                    track().ResourceTrack(
                        {.resType = ItemType::Gem, .resSrouce = "ad", .quantity = 5, .adPage = "fever", .roomId = 301});
                    track().VaultCapacityTrack();
                    track().NetworkTrack();
                }),
                ElementsAre(R"({"total_get_gem":5})",
                            R"(resget{"res_type":"gem","res_source":"ad","quantity":5,"star":3,"last_cash":1000,)"
                            R"("last_gem":50,"last_token":0,"room_id":301,"event_page":"fever"})",
                            R"({"last_vault_capacity":1000.0})", "network_log{}"));
    // The dots match the braces, which have a meaning of their own in a regular expression.
    EXPECT_THAT(Sent([&] { game.Away(1); }),
                Contains(MatchesRegex(R"(use_time.\"play_time\":[0-9]+,\"isdebug\":null.)")));
}

TEST_F(GameTrackTest, EachMilestoneIsReportedOnce) {
    const auto reach = [](int stars, int level) {
        playtest::SetStars(stars);
        return Sent(
            [level] {
                track().LevelUpTrack({.roomId = 301, .level = 2});
                track().TechUpTrack({600, level});
                track().TechUpTrack({200, 1});
            },
            "attribution");
    };
    // The tech goes straight to level 2, so the level passed over is reported as well: t600l1,
    // then t600l2.
    EXPECT_THAT(reach(3, 2), ElementsAre("str002", "str003", "t600l1", "t600l2"));
    game.Restart();
    EXPECT_THAT(reach(3, 2), IsEmpty());
    EXPECT_THAT(reach(4, 3), ElementsAre("str004", "t600l3"));
}

TEST_F(GameTrackTest, OnlyTheFirstSuccessfulPurchaseIsAFirst) {
    const auto buy = [](const char* status, bool iap) {
        return Sent([&] { track().PuchaseTrack({.shopId = 1, .status = status, .iap = iap, .currentCost = 199}); });
    };
    EXPECT_THAT(buy("failed", true), ElementsAre(StartsWith("shoppurchase")));
    EXPECT_THAT(buy("success", false), ElementsAre("buy001"));
    // Neither the failed purchase nor the one without iap has used up the first. The cost of 199
    // is sent as 1.99.
    EXPECT_THAT(buy("success", true), IsSupersetOf({"first1", R"({"first_purchase_dollar":1.99})", "buy001"}));
    EXPECT_THAT(buy("success", true), AllOf(SizeIs(9), Each(Not(HasSubstr("first")))));
}

}  // namespace
}  // namespace game
