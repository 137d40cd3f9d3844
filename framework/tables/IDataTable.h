// Tables of tuning values, mapped from JSON by field name.
//
//   struct KennelDataTable : DataTable<KennelInfo> {
//       OrderedMap<int, KennelInfo> KennelInfos;    // in the order of the file
//       DESCRIBE(KennelDataTable, (), KennelInfos)
//   };
#pragma once

#include <typeinfo>

#include "framework/Framework.h"
#include "platform/core/Describe.h"
#include "platform/core/OrderedMap.h"

namespace framework {

class IDataTable {
public:
    virtual ~IDataTable() = default;
    // The class of the rows.
    virtual const std::type_info& GetItemType() const = 0;
};

template <class Row>
struct DataTable : IDataTable {
    const std::type_info& GetItemType() const override { return typeid(Row); }
};

}  // namespace framework
