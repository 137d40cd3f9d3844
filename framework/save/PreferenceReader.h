// The reader in use: save records in the preference store.
#pragma once

#include "framework/save/IDataReader.h"

namespace framework {

class PreferenceReader final : public CachingReader {
public:
    static bool HasData(std::string_view key);

    // Deletes every preference, not only the records.
    void ClearData() override;

private:
    // A value that cannot be read is moved to the key "<class>.unreadable.<n>" and counts as absent.
    std::shared_ptr<IDataModel> Load(const RecordClass& type) override;
    void Store(const std::string& className, std::string data) override;
};

}  // namespace framework
