// Where save records are kept, and the part that all real stores have in common.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/save/DataModel.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TypeName.h"

namespace framework {

// A record class as a value, since virtual operations cannot be templates.
struct RecordClass {
    template <std::derived_from<IDataModel> Record>
    static RecordClass Of() {
        return {TypeName<Record>(), []() -> std::shared_ptr<IDataModel> { return std::make_shared<Record>(); }};
    }

    std::string name;
    std::function<std::shared_ptr<IDataModel>()> create;
};

class IDataReader {
public:
    virtual ~IDataReader() = default;

    // The one record of the class: cached, stored or new.
    virtual std::shared_ptr<IDataModel> GetData(const RecordClass& type) = 0;
    // A record of its own from an enciphered text. Throws when that cannot be read.
    virtual std::shared_ptr<IDataModel> GetData(const RecordClass& type, std::string_view data) = 0;
    virtual void SaveData(IDataModel& dataModel) = 0;
    virtual void SaveAllData() = 0;
    virtual void ClearData() = 0;
};

// Keeps each record as one enciphered text under its class name, and reads it at most once.
class CachingReader : public IDataReader {
public:
    std::shared_ptr<IDataModel> GetData(const RecordClass& type) override;
    std::shared_ptr<IDataModel> GetData(const RecordClass& type, std::string_view data) override;
    void SaveData(IDataModel& dataModel) override;
    void SaveAllData() override;

protected:
    // Null when the store has no record of the class.
    virtual std::shared_ptr<IDataModel> Load(const RecordClass& type) = 0;
    virtual void Store(const std::string& className, std::string data) = 0;

    OrderedMap<std::string, std::shared_ptr<IDataModel>> _allModel;
};

// A store that was never built: it keeps nothing and cannot be read.
class FireBaseReader final : public IDataReader {
public:
    std::shared_ptr<IDataModel> GetData(const RecordClass&) override { throw Error("Not implemented."); }
    std::shared_ptr<IDataModel> GetData(const RecordClass& type, std::string_view) override { return GetData(type); }
    void SaveData(IDataModel&) override {}
    void SaveAllData() override {}
    void ClearData() override {}
};

}  // namespace framework
