/*
 * Lets record writes through to the reader only while they are allowed, and moves whole games out
 * of and into the preference store. A wipe or an import sets a one-way flag, so the records still
 * in memory cannot overwrite what the store holds afterwards.
 */
#include "framework/save/DataModelManager.h"

#include "framework/save/CryptUtil.h"
#include "framework/save/PreferenceReader.h"
#include "platform/core/Registry.h"
#include "platform/storage/Preferences.h"

namespace framework {

DataModelManager::DataModelManager() : _dataReader(std::make_unique<PreferenceReader>()) {}

void DataModelManager::SaveData(IDataModel& dataModel) {
    if (CanWrite()) _dataReader->SaveData(dataModel);
}

void DataModelManager::SaveAllData() {
    if (CanWrite()) _dataReader->SaveAllData();
}

void DataModelManager::ClearAllData() {
    _superseded = true;
    _dataReader->ClearData();
}

std::string DataModelManager::ExportAll() {
    std::vector<std::string> names = Registry<IDataModel>::Names();
    // Makes the order of the export independent of the order of registration.
    std::ranges::sort(names);
    std::vector<std::string> members;
    for (const std::string& name : names) {
        const std::string json = Static<SaveCipher>().Decrypt(Preferences::Instance().GetString(name));
        if (!json.empty()) members.push_back(fmt::format("\"{}\" : {}", name, json));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void DataModelManager::ImportAll(std::string_view json) {
    const JsonReader document = JsonReader::Parse(json);
    if (!document.IsObject()) throw Error("A saved game must be a JSON object");
    // A trial pass that stores nothing: each record is mapped into a throwaway model, so a bad one
    // throws before the wipe. Names for which the registry creates no model need only be objects,
    // and are written as well.
    document.ForEachMember([](const std::string& name, JsonReader record) {
        if (!record.IsObject()) throw Error("A record must be a JSON object");
        if (const auto model = Registry<IDataModel>::Create(name)) model->DeserializeData(record.Dump());
    });
    // Fetched ahead of the wipe, because unusable settings throw here and the old game must then
    // still be in place.
    const SaveCipher& cipher = Static<SaveCipher>();

    ClearAllData();
    document.ForEachMember([&](const std::string& name, JsonReader record) {
        Preferences::Instance().SetString(name, cipher.Encrypt(record.Dump()));
    });
    Preferences::Instance().Flush();
}

}  // namespace framework
