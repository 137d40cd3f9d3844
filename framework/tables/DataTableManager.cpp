/*
 * Reads the table list in Awake, then loads the JSON text of the tables by name; Find maps a text
 * on the first request and keeps the object. InitDataTables has to finish before tables are asked
 * for, since Find looks only at texts already loaded.
 */
#include "framework/tables/DataTableManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/log/GameLog.h"
#include "framework/util/FrameworkConst.h"

namespace framework {

void DataTableManager::Awake() { FromJson(Assets::LoadResource<TextAsset>("DataTable")->text, _dataTableConfig); }

Task<> DataTableManager::InitDataTables() {
    for (const DataTableInfo& info : _dataTableConfig.Infos) {
        // The text of such an entry is not kept, so Find answers null for its name.
        if (info.ExportFilePath.find("Resources") != std::string::npos) continue;
        co_await LoadTable(info.DataTableName, info.ExportFilePath);
    }
    for (const char* name : DataTableConfig::TempDataTable) co_await LoadTable(name, "/DataTable");
}

// Both strings are taken by value: the coroutine suspends during the load, and its own copies
// outlast the caller's.
Task<> DataTableManager::LoadTable(std::string name, std::string folder) {
    const std::string address = fmt::format("{}{}/{}.json", FrameworkConst::GameResPath, folder, name);
    const auto asset = co_await AssetManager::Loader().LoadAssetAsync<TextAsset>(address);
    if (!asset) throw Error("The table \"{}\" cannot be loaded from {}", name, address);
    if (!_jsonSourceData.emplace(name, asset->text).second) throw Error("The table \"{}\" is listed twice", name);
}

const IDataTable* DataTableManager::Find(std::string_view dataName, Mapper map) {
    // The first request decides the class. A later one for another class gets the same object
    // here, and the cast in GetDataTable turns it into null.
    if (const auto mapped = _dataTables.find(dataName); mapped != _dataTables.end()) return mapped->second.get();

    const auto source = _jsonSourceData.find(dataName);
    if (source == _jsonSourceData.end()) {
        GameLog::Info("not found dataName = {0}", dataName);
        return nullptr;
    }
    try {
        // The mapping runs before the insertion, so a text that throws leaves no entry and is
        // tried again at the next request.
        return _dataTables.emplace(dataName, map(source->second)).first->second.get();
    } catch (const std::exception& error) {
        throw Error("The table \"{}\" is malformed: {}", dataName, error.what());
    }
}

}  // namespace framework
