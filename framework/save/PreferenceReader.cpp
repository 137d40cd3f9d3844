/*
 * Keeps the cipher texts in the preference store and flushes after each change. A text that fails
 * to decrypt or to map is moved to a side key, so the fresh record that the caller then makes can
 * be saved without overwriting it.
 */
#include "framework/save/PreferenceReader.h"

#include "framework/save/CryptUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/storage/Preferences.h"

namespace framework {
namespace {

// Answers the key under which the value now lies.
std::string SetAside(const std::string& key) {
    Preferences& store = Preferences::Instance();
    std::string sideKey;
    // The empty sideKey forces a first pass, and taken numbers are skipped: if "X.unreadable.1"
    // exists, the value goes to "X.unreadable.2".
    for (int number = 1; sideKey.empty() || store.HasKey(sideKey); ++number)
        sideKey = fmt::format("{}.unreadable.{}", key, number);
    store.SetString(sideKey, store.GetString(key));
    store.DeleteKey(key);
    store.Flush();
    return sideKey;
}

}  // namespace

bool PreferenceReader::HasData(std::string_view key) { return Preferences::Instance().HasKey(key); }

void PreferenceReader::ClearData() {
    Preferences::Instance().DeleteAll();
    Preferences::Instance().Flush();
}

std::shared_ptr<IDataModel> PreferenceReader::Load(const RecordClass& type) {
    // Faulty settings throw here, outside the handler below: they are not the record's fault.
    Static<SaveCipher>();
    if (!HasData(type.name)) return nullptr;
    try {
        return GetData(type, Preferences::Instance().GetString(type.name));
    } catch (const std::exception& error) {
        // SetAside runs as an argument of this call, so removing the log line would also remove
        // the move and leave the bad text under its old key.
        Log::Error("The saved {} cannot be read and starts afresh; it is kept as \"{}\". {}", type.name,
                   SetAside(type.name), error.what());
        return nullptr;
    }
}

void PreferenceReader::Store(const std::string& className, std::string data) {
    Preferences::Instance().SetString(className, std::move(data));
    Preferences::Instance().Flush();
}

}  // namespace framework
