/*
 * Checks that settings reach a SQLite file whole or not at all, and that an unusable folder or
 * file is refused. The tests write through the store and read back through a second connection, so
 * they see only what has been committed. A flush merely asks for a commit, which comes at the end
 * of the frame or on a pause. The encoding helpers are compared with known results.
 */
#include "platform/storage/Preferences.h"

#include <sqlite3.h>

#include "platform/core/File.h"
#include "platform/storage/Crypto.h"
#include "tests/support/PlatformTest.h"
#include "tools/playtest/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public PlatformTest {
protected:
    // Runs SQL as another program would, and answers the first column of its rows.
    std::string Sql(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        std::string rows;
        // Called once for each row. A result other than 0 would make sqlite3_exec stop with an
        // error, and the first column must not be NULL.
        const auto append = [](void* text, int, char** columns, char**) {
            static_cast<std::string*>(text)->append(columns[0]).append(";");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, append, &rows, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return rows;
    }
    std::string Stored() { return Sql("SELECT key || '=' || value FROM preferences ORDER BY key"); }
    std::filesystem::path File() const { return folder.Path() / "preferences.db"; }

    // Declared before the store, so that it is destroyed after it, once the store has let go of
    // its file.
    playtest::TemporaryFolder folder;
    Preferences store;
};

TEST_F(PreferencesTest, FlushesAreStoredTogetherAtTheEndOfTheFrameOrOnPause) {
    store.Open(folder.Path());
    store.SetInt("cash", 5);
    store.Flush();
    store.SetString("it's", "bought");
    store.Flush();
    EXPECT_EQ(Stored(), "");
    RunFrames();
    EXPECT_EQ(Stored(), "cash=5;it's=bought;");
    EXPECT_EQ(Sql("PRAGMA journal_mode"), "wal;");

    store.DeleteAll();
    store.SetInt("gems", 1);
    store.Flush();
    Application::SetPaused(true);
    EXPECT_EQ(Stored(), "gems=1;");
}

TEST_F(PreferencesTest, AFailedCommitStoresNothingAndIsTriedAgain) {
    store.Open(folder.Path());
    // RAISE(FAIL) keeps the rows written earlier by the same transaction, so "cash" could remain
    // unless the store rolls back itself. Three failing frames must report the error just once.
    Sql("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'room' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.SetInt("cash", 0);
    store.SetInt("room", 2);
    store.Flush();
    RunFrames(3);
    EXPECT_EQ(Stored(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("full")));

    Sql("DROP TRIGGER full");
    // No new Flush() is needed: the changes that failed are still waiting.
    RunFrames();
    EXPECT_EQ(Stored(), "cash=0;room=2;");
}

TEST_F(PreferencesTest, AFolderInUseOrOutOfReachIsRefused) {
    store.Open(folder.Path());
    EXPECT_THAT([&] { Preferences().Open(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Preferences().Open(File() / "x"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

TEST_F(PreferencesTest, ADamagedDatabaseIsRefusedAndLeftAsItIs) {
    Sql("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT); INSERT INTO preferences VALUES('a', 'b')");
    std::string torn = ReadFile(File());
    // The start of the file stays intact, so it still looks like a database and only a check of
    // its contents finds the damage. The second case is no database at all.
    std::fill(torn.begin() + 4096, torn.end(), 'x');
    for (const std::string& damaged : {torn, std::string(500, 'x')}) {
        WriteFile(File(), damaged);
        EXPECT_THAT([&] { store.Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
        EXPECT_EQ(ReadFile(File()), damaged);
    }
}

TEST(CryptoTest, MatchesKnownAnswersAndRefusesBadBase64) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: a length that is no multiple of 4, padding before a letter, padding alone, a
    // character outside the alphabet, and spaces.
    for (const char* bad : {"Zg=", "Z=g=", "====", "Zm9*", "    "})
        EXPECT_THROW(FromBase64(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace platform
