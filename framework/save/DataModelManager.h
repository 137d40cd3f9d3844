// The framework module through which features fetch their save records and write them back.
#pragma once

#include "framework/entry/FrameworkModule.h"
#include "framework/save/IDataReader.h"

namespace framework {

class DataModelManager : public FrameworkModule {
public:
    DataModelManager();

    // The one record of the class, shared by all who ask: the stored one, or else one with first-run values.
    template <std::derived_from<IDataModel> Record>
    std::shared_ptr<Record> GetData() {
        return std::static_pointer_cast<Record>(GetData(RecordClass::Of<Record>()));
    }
    std::shared_ptr<IDataModel> GetData(const RecordClass& type) { return _dataReader->GetData(type); }
    // A record of its own from an enciphered text.
    template <std::derived_from<IDataModel> Record>
    std::shared_ptr<Record> GetData(std::string_view data) {
        return std::static_pointer_cast<Record>(_dataReader->GetData(RecordClass::Of<Record>(), data));
    }

    // While writing is off, saves do nothing.
    void SetWriteEnable(bool enable) { _write = enable; }
    void SaveData(IDataModel& dataModel);
    template <std::derived_from<IDataModel> Record>
    void SaveData(const std::shared_ptr<Record>& dataModel) {
        SaveData(*dataModel);
    }
    void SaveAllData();

    // Empties the whole preference store, even while writing is off. No record is written again in this run.
    void ClearAllData();

    // The stored text of every registered record, as one JSON object keyed by class name.
    static std::string ExportAll();
    // Replaces the whole store with such an object's records; as after a wipe, nothing is written again in this run.
    // Throws, with the store untouched, when the text is not a JSON object of readable records.
    void ImportAll(std::string_view json);

private:
    bool CanWrite() const { return _write && !_superseded; }

    std::unique_ptr<IDataReader> _dataReader;
    bool _write = true;
    // The records in memory belong to a game that the store no longer holds.
    bool _superseded = false;
};

}  // namespace framework
