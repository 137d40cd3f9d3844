// Save records: plain classes that are stored whole, as JSON, under their class name.
//
//   struct KennelModel : DataModel<KennelModel> {
//       void DefaultInit() override { cages = 1; }
//       int cages = 0;
//       DESCRIBE(KennelModel, (), cages)
//   };
//
// List each in app/classes with Registry<IDataModel>::Add<KennelModel>(), so that tools and the save export know it.
#pragma once

#include <string>

#include "framework/Framework.h"
#include "platform/core/Json.h"

namespace framework {

class IDataModel {
public:
    virtual ~IDataModel() = default;

    // Sets the first-run values. It is not run on a loaded record, whose absent fields keep their initializers.
    virtual void DefaultInit() = 0;
    virtual std::string SerializeData() = 0;
    // Throws when the text is not this record's.
    virtual void DeserializeData(std::string_view json) = 0;
};

class DataModelBase : public IDataModel {
public:
    void DefaultInit() override {}

protected:
    // For records that mirror a lookup table into a stored array. Throwing from the second fails the load.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

// Maps the described fields of `Record`, the class that derives from it.
template <class Record>
class DataModel : public DataModelBase {
public:
    std::string SerializeData() final {
        OnBeforeSerialize();
        return ToJson(static_cast<const Record&>(*this));
    }

    void DeserializeData(std::string_view json) final {
        const JsonReader document = JsonReader::Parse(json);
        if (!document.IsObject()) throw Error("A record must be a JSON object");
        document.To(static_cast<Record&>(*this));
        OnAfterDeserialize();
    }
};

}  // namespace framework
