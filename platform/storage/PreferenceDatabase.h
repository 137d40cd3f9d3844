// The SQLite file behind `Preferences`, held under a lock on its folder. Every failure is a std::runtime_error.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PreferenceDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    static constexpr const char* FileName = "preferences.db";

    explicit PreferenceDatabase(const std::filesystem::path& folder);

    Values ReadAll();
    // Brings these keys in line with `values`, deleting those it lacks: all of them or, on failure, none.
    void Write(const Keys& keys, const Values& values);

private:
    // The system drops the lock with the process, however that ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int _descriptor;
    };

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void CheckIntegrity();
    Statement Prepare(const char* sql, std::initializer_list<std::string_view> arguments = {});
    bool NextRow(const Statement& statement);
    void Execute(const char* sql, std::initializer_list<std::string_view> arguments = {});
    [[noreturn]] void Fail(int code, std::string_view reason) const;

    std::filesystem::path _file;
    FolderLock _lock;
    std::unique_ptr<sqlite3, Release> _connection;
};

}  // namespace platform
