/*
 * Keeps the cipher texts in the SDK's store through the bridge object, with a marker text standing
 * in for deletion.
 */
#include "framework/save/ZarfenReader.h"

#include "framework/log/GameLog.h"
#include "platform/core/Registry.h"

namespace framework {
namespace {

// The SDK's store cannot delete a key.
constexpr const char* Absent = "null";

}  // namespace

void ZarfenReader::SaveAllData() {
    try {
        CachingReader::SaveAllData();
    } catch (const std::exception& error) {
        GameLog::Info(error.what());
    }
}

void ZarfenReader::ClearData() {
    // Goes by the registry, not the cache, so records that were not fetched in this run are marked
    // too.
    for (const std::string& name : Registry<IDataModel>::Names()) Store(name, Absent);
    for (const auto& [name, record] : _allModel) record->DefaultInit();
}

std::shared_ptr<IDataModel> ZarfenReader::Load(const RecordClass& type) {
    const auto data = _sdkInstance->Call<std::string>("getData", type.name);
    // The marker is stored as plain text, so it has to be recognised before GetData tries to
    // decipher it.
    return data.empty() || data == Absent ? nullptr : GetData(type, data);
}

void ZarfenReader::Store(const std::string& className, std::string data) {
    _sdkInstance->Call("setData", className, std::move(data));
}

}  // namespace framework
