/*
 * Checks that log lines are copied to a text file in the data folder and that trouble with this
 * file is reported once, not for every line. The folder is set before InitWriter, which builds the
 * path from it.
 */
#include "framework/log/LoggerWriter.h"

#include "framework/log/GameLog.h"
#include "platform/core/File.h"
#include "tests/support/PlatformTest.h"
#include "tools/playtest/TemporaryFolder.h"

namespace framework {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LoggerWriterTest = PlatformTest;

TEST_F(LoggerWriterTest, MirrorsTheLogAndReportsAVanishedFileOnce) {
    const playtest::TemporaryFolder folder;
    Application::Env().dataFolder = folder.Path();
    LoggerWriter& writer = LoggerWriter::instance();
    writer.InitWriter("game");
    GameLog::Info("earlier");
    // The second call starts the file afresh, which is why "earlier" must be missing below.
    writer.InitWriter("game");
    GameLog::Warning("{0} {1} {2}", 1, "two", 3.5f);
    Guard([] { throw Error("thrown"); });
    EXPECT_THAT(ReadFile(folder.Path() / "game.txt"),
                AllOf(testing::StartsWith("Log：日志"), HasSubstr("Warning：1 two 3.5\n"),
                      HasSubstr("Exception：thrown\n"), Not(HasSubstr("earlier"))));

    std::filesystem::remove(writer.logPath());
    // Two lines follow the removal, but only one error may come of them.
    GameLog::Info("one");
    GameLog::Info("two");
    EXPECT_THAT(TakeErrors(), ElementsAre("thrown", HasSubstr("not Exists File")));
}

TEST_F(LoggerWriterTest, WithoutADataFolderOneErrorLineIsAllThatIsLeft) {
    std::vector<std::string> lines;
    // The sink catches lines as they are logged, so the test sees their order and level.
    Log::SetSink(
        [&](LogLevel level, std::string_view line) { lines.push_back(fmt::format("{} {}", NameOf(level), line)); });
    Application::Env().dataFolder.clear();
    LoggerWriter::instance().InitWriter("game");
    GameLog::Info("later");
    // The path in the message is empty because there is no folder. The next line is still logged,
    // without a second error.
    EXPECT_THAT(lines, ElementsAre("Error can't Create file = ,\nno data folder", "Log later"));
}

}  // namespace
}  // namespace framework
