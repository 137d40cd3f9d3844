/*
 * Serves records from a cache keyed by class name and, on a miss, from the derived store or as new
 * ones. Saving runs the other way: record to JSON, JSON to cipher text, cipher text to Store.
 */
#include "framework/save/IDataReader.h"

#include "framework/save/CryptUtil.h"
#include "platform/core/Static.h"

namespace framework {

std::shared_ptr<IDataModel> CachingReader::GetData(const RecordClass& type) {
    if (const auto* cached = _allModel.Find(type.name)) return *cached;
    auto record = Load(type);
    if (!record) {
        record = type.create();
        record->DefaultInit();
    }
    _allModel.TryAdd(type.name, record);
    return record;
}

std::shared_ptr<IDataModel> CachingReader::GetData(const RecordClass& type, std::string_view data) {
    auto record = type.create();
    record->DeserializeData(Static<SaveCipher>().Decrypt(data));
    return record;
}

void CachingReader::SaveData(IDataModel& dataModel) {
    // The typeid of a reference gives the object's real class, so a record passed as IDataModel
    // still lands under its own name.
    Store(TypeName(typeid(dataModel)), Static<SaveCipher>().Encrypt(dataModel.SerializeData()));
}

void CachingReader::SaveAllData() {
    for (const auto& [name, record] : _allModel) SaveData(*record);
}

}  // namespace framework
