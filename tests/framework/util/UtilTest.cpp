/*
 * Checks small helpers for amounts, times, random draws and digests, mostly against tables of
 * inputs and expected texts. The time and random tests set the simulated clock themselves, because
 * these helpers depend on it.
 */
#include "framework/util/MD5Util.h"
#include "framework/util/RandomUtil.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/UnitConversion.h"
#include "platform/core/File.h"
#include "tests/support/PlatformTest.h"
#include "tools/playtest/TemporaryFolder.h"

namespace framework {
namespace {

using UtilTest = PlatformTest;

TEST_F(UtilTest, AmountsAreGroupedWithoutTheirSign) {
    // The sign is no digit for the grouping, so "-120" gets no comma. From nine digits on, the
    // last six are cut off and not rounded: 999999999 gives 999M.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"999", "999"},
                                                         {"1000", "1,000"},
                                                         {"999999999", "999M"},
                                                         {"-120", "-120"},
                                                         {"-1200", "-1,200"},
                                                         {"-12345678", "-12,345,678"},
                                                         {"1234567890", "1,234M"}};
    for (const auto& [digits, text] : cases) EXPECT_EQ(UnitConversion::Convert(digits), text);
}

TEST_F(UtilTest, CountdownsShowTheirFirstPartsThatAreNotZero) {
    // 93784 s is 86400 + 7200 + 180 + 4. In 3605 s the minutes are zero and use up no part, so two
    // parts reach the seconds.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 2, "0s"},       {93784, 2, "1d 2h"}, {93784, 4, "1d 2h 3m 4s"},
        {3605, 2, "1h 5s"}, {86400, 3, "1d"},    {-5, 2, "-5s"}};
    for (const auto& [seconds, parts, text] : cases) EXPECT_EQ(TimeUtil::CountDownTimeFormat(seconds, parts), text);
}

TEST_F(UtilTest, TomorrowIsAheadEvenInTheLastHourOfALongDay) {
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the text that getenv returned.
    const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
    // Summer time ends in this zone on the last Sunday of October, which makes 25 October 2026
    // last 25 hours. At 23:30 it is 24.5 hours old, so midnight plus 24 hours would already lie in
    // the past.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Clock::Simulate(Clock::ToUnix({2026, 10, 25, 23, 30}) * 1000);
    EXPECT_EQ(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp(), 30 * 60);
    EXPECT_EQ(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTodayTimeStamp(0), 25 * 3600);
    // The zone belongs to the whole process, so later tests need the old one back.
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(UtilTest, DrawsThatEachFollowAReseedingKeepToTheirWeights) {
    constexpr int Draws = 4000;
    std::array<int, 4> counts{};
    int repeats = 0;
    for (int i = 0, last = -1; i < Draws; ++i) {
        Clock::BeginFrame(1.0 / FrameRate);
        const int drawn = RandomUtil::Rand(std::array{10, 0, 30, 60});
        ++counts.at(drawn);
        // Stores the draw and compares it with the one before; starting at -1 keeps the first from
        // counting.
        repeats += std::exchange(last, drawn) == drawn;
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 0.1 * Draws, 80);
    EXPECT_NEAR(counts[3], 0.6 * Draws, 120);
    // Independent draws repeat with 0.1² + 0.3² + 0.6² = 0.46, so about 1840 times in 4000. Draws
    // tied to the one before could keep the weights right and still miss this.
    EXPECT_NEAR(repeats, 0.46 * Draws, 140) << "one frame's draw must say nothing of the next";
    EXPECT_EQ(RandomUtil::Rand({}), 0);
}

TEST_F(UtilTest, AFoldersDigestCoversLowerCasedPathsAndBytes) {
    const playtest::TemporaryFolder folder;
    EXPECT_EQ(MD5Util::MD5Folder(folder.Path()), std::nullopt);
    WriteFile(folder.Path() / "Sub/B", "2");
    WriteFile(folder.Path() / "A", "1");
    // The digest covers each path in lower case followed by its bytes, in the order of the paths:
    // "a" and "1", then "sub/b" and "2", although B was written first.
    EXPECT_EQ(MD5Util::MD5Folder(folder.Path()), MD5Util::MD5("a1sub/b2"));
    EXPECT_THAT([&] { MD5Util::MD5file(folder.Path() / "none"); },
                testing::ThrowsMessage<std::exception>(testing::StartsWith("md5file() fail, error:")));
}

}  // namespace
}  // namespace framework
