// Loads the text of every table at start, and maps a table when it is first asked for. Tables are read-only and stay
// where they are for the run, so plain pointers and references to them and their rows are safe.
#pragma once

#include <map>

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/tables/DataTableConfig.h"
#include "framework/tables/IDataTable.h"
#include "platform/core/Json.h"

namespace framework {

class DataTableManager : public FrameworkModule {
public:
    // Fails with an error that names the table that cannot be loaded.
    Task<> InitDataTables();

    // Null for a name that was not loaded, or that was first asked for as another class. Throws for a text that does
    // not fit the class.
    template <std::derived_from<IDataTable> T>
    const T* GetDataTable(std::string_view dataName) {
        return dynamic_cast<const T*>(Find(dataName, [](std::string_view json) -> std::unique_ptr<IDataTable> {
            auto table = std::make_unique<T>();
            FromJson(json, *table);
            return table;
        }));
    }

protected:
    void Awake() override;

private:
    using Mapper = std::unique_ptr<IDataTable> (*)(std::string_view json);

    Task<> LoadTable(std::string name, std::string folder);
    const IDataTable* Find(std::string_view dataName, Mapper map);

    DataTableConfig _dataTableConfig;
    std::map<std::string, std::string, std::less<>> _jsonSourceData;
    std::map<std::string, std::unique_ptr<IDataTable>, std::less<>> _dataTables;
};

// The table of that name. Throws when there is none.
template <class T>
const T& Table(std::string_view name) {
    const T* table = Entry().DataTable().GetDataTable<T>(name);
    if (!table) throw Error("There is no table \"{}\" of the class {}", name, TypeName<T>());
    return *table;
}

}  // namespace framework
