/*
 * Stores key-value pairs in an SQLite file that one process at a time may use. Construction goes
 * in a fixed order: lock the folder, open the file, check it for damage, and only then change
 * settings or create the table. After that ReadAll loads everything, and Write applies a set of
 * changes in one transaction. Statements run through Prepare and NextRow, whose errors end in Fail
 * as an exception that names the file.
 */
#include "platform/storage/PreferenceDatabase.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// The text is fetched before its length, as SQLite may convert the value on the first call. A NULL
// column reads as an empty string.
std::string Column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, index))) : std::string();
}

// Gives a descriptor of the folder itself, made only to carry the lock. It closes on exec, because
// a child program that inherited it would keep the folder locked after the game has ended.
int OpenWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool writable = !error && access(folder.c_str(), W_OK) == 0;
    const int descriptor = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("The data folder {} cannot be written to: {}", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    return descriptor;
}

}  // namespace

PreferenceDatabase::FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(OpenWritableFolder(folder)) {
    // Without LOCK_NB a second copy of the game would hang here until the first one quits, instead
    // of reporting it.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // The reason is taken before close, which may overwrite errno.
    const char* reason = errno == EWOULDBLOCK ? "the game is already running on it" : std::strerror(errno);
    // The destructor does not run for an object whose constructor throws, so the descriptor is
    // closed by hand.
    close(_descriptor);
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}", folder.string(), reason));
}

PreferenceDatabase::FolderLock::~FolderLock() { close(_descriptor); }

void PreferenceDatabase::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void PreferenceDatabase::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// The order of the members matters: the lock is taken before the file is opened and, as
// destruction runs in reverse, let go only after the connection is closed.
PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& folder)
    : _file(std::filesystem::absolute(folder) / FileName), _lock(folder) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(_file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and that one has to be closed
    // too, so it is owned before the result is looked at.
    _connection.reset(connection);
    if (opened != SQLITE_OK) Fail(opened, sqlite3_errstr(opened));

    // This comes before the journal mode is set, since that can already write to the file.
    CheckIntegrity();
    Execute("PRAGMA journal_mode = WAL");
    // Whole transactions survive a kill without a wait for the disk in every frame that saves.
    Execute("PRAGMA synchronous = NORMAL");
    // Taking the write lock finds a read-only or locked file now, not at the first save.
    Execute("BEGIN IMMEDIATE");
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    Execute("COMMIT");
}

void PreferenceDatabase::CheckIntegrity() {
    // Closing would otherwise fold the journal into a damaged file that someone may still want to rescue.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The argument 1 ends the check at the first problem; a sound file gives the single row "ok".
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    const std::string verdict = NextRow(check) ? Column(check.get(), 0) : "";
    if (verdict != "ok") Fail(SQLITE_CORRUPT, verdict);
    // Reached only by a sound file. After a failure the constructor throws, and the connection
    // closes with the setting still on.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceDatabase::Values PreferenceDatabase::ReadAll() {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (NextRow(rows)) values.emplace(Column(rows.get(), 0), Column(rows.get(), 1));
    return values;
}

// The keys say what to touch and the values what it should become: with keys a and b but a value
// for a alone, a is written and b is deleted.
void PreferenceDatabase::Write(const Keys& keys, const Values& values) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end())
                Execute("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, entry->second});
            else
                Execute("DELETE FROM preferences WHERE key = ?", {key});
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly so that its result is ignored: if BEGIN itself failed there is nothing
        // to roll back, and the first error is the one to report.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql,
                                                          std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr);
    // Owned before anything is bound, so the statement is also released when Fail throws below.
    Statement statement(prepared);
    for (int index = 0; const std::string_view argument : arguments) {
        if (result != SQLITE_OK) break;
        // SQLite counts parameters from 1. SQLITE_STATIC means it makes no copy, so the argument
        // text must outlive the statement's run.
        result = sqlite3_bind_text64(prepared, ++index, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (result != SQLITE_OK) Fail(result, sqlite3_errmsg(_connection.get()));
    return statement;
}

bool PreferenceDatabase::NextRow(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(result, sqlite3_errmsg(_connection.get()));
    return result == SQLITE_ROW;
}

// A single step completes statements that return no rows; if there is a row, as with the journal
// mode, it is ignored. The statement is finalized at the end of the line.
void PreferenceDatabase::Execute(const char* sql, std::initializer_list<std::string_view> arguments) {
    NextRow(Prepare(sql, arguments));
}

void PreferenceDatabase::Fail(int code, std::string_view reason) const {
    const char* problem = code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? "is damaged and was left as it is"
                          : code == SQLITE_BUSY                           ? "is locked by another program"
                                                                          : "cannot be used";
    throw std::runtime_error(fmt::format("The saved game {} {}: {}", _file.string(), problem, reason));
}

}  // namespace platform
