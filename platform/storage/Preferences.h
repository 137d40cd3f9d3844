// The key-value store that outlives the process: save records, the language choice and other small values.
//
// Reads and writes work on a copy in memory. `Flush` asks for the changes to be stored; all that is flushed within a
// frame reaches the database as one transaction, so a kill never separates a payment from what it bought. Until it is
// opened the store is empty and lives in memory alone.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

class PreferenceDatabase;

class Preferences : public Object {
public:
    // The store of the running application.
    static Preferences& Instance();

    Preferences();
    ~Preferences() override;

    // Locks the folder, creating it if need be, and reads its database. Throws std::runtime_error with a message
    // meant for the player when the folder is unwritable or in use or the database is damaged.
    void Open(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Asks for the changes so far to be stored at the end of the frame.
    void Flush();
    // Stores what was flushed; this runs at the end of every frame and on pause. A failure is logged, and the
    // changes stay pending for the next time.
    void Commit();

private:
    std::unique_ptr<PreferenceDatabase> _database;
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string, std::less<>> _changedKeys;
    bool _flushed = false;
    bool _failing = false;
};

}  // namespace platform
