/*
 * Serves reads from a map in memory and remembers which keys have changed since they were last
 * stored. Flush only raises a flag; Commit, called at the end of the frame and when the
 * application stops, passes the changed keys and the current map to the database. Both the flag
 * and the keys are cleared only after that has worked.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Static.h"
#include "platform/storage/PreferenceDatabase.h"

namespace platform {

Preferences& Preferences::Instance() { return Static<Preferences>(); }

Preferences::Preferences() {
    Application::Subscribe(FramePhase::EndOfFrame, {this, &Preferences::Commit});
    Application::Stopped().Add({this, &Preferences::Commit});
}

Preferences::~Preferences() = default;

// Replaces all that was set before, unstored changes included. If the database cannot be opened or
// read, the values in memory stay as they were.
void Preferences::Open(const std::filesystem::path& folder) {
    _database = std::make_unique<PreferenceDatabase>(folder);
    _values = _database->ReadAll();
    _changedKeys.clear();
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // A missing key reads as empty text and so ends at the fallback, just like text that is not a
    // number.
    return TryParseNumber<int>(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // Setting the same value again costs no write.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    _changedKeys.insert(entry->first);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) _changedKeys.insert(key);
}

void Preferences::DeleteAll() {
    // The keys are noted before the map is cleared, as Commit deletes the rows of changed keys
    // that have no value.
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
}

void Preferences::Flush() { _flushed = !_changedKeys.empty(); }

void Preferences::Commit() {
    if (!_flushed) return;
    try {
        if (_database) _database->Write(_changedKeys, _values);
    } catch (const std::runtime_error& error) {
        // A full disk fails every frame until there is room again; one line is enough.
        if (!std::exchange(_failing, true)) Log::Error("Saving failed and will be tried again: {}", error.what());
        // The flag and the keys stay, so the next frame tries again with the values as they are
        // then.
        return;
    }
    if (std::exchange(_failing, false)) Log::Info("Saving works again.");
    _changedKeys.clear();
    _flushed = false;
}

}  // namespace platform
