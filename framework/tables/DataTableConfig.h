// The built-in resource "DataTable": which tables are loaded at start. The content builder derives it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Describe.h"

namespace framework {

struct DataTableInfo {
    std::string DataTableName;
    std::string SourceDataType;
    std::string ImportFilePath;
    // The folder below the asset root, with a leading slash.
    std::string ExportFilePath;
    DESCRIBE(DataTableInfo, (), DataTableName, SourceDataType, ImportFilePath, ExportFilePath)

    bool operator==(const DataTableInfo&) const = default;
};

struct DataTableConfig {
    // The world's placements and way-points, which are loaded last, whatever is listed.
    static constexpr const char* TempDataTable[] = {"Quilbet", "QuilbetSpike"};

    std::vector<DataTableInfo> Infos;
    DESCRIBE(DataTableConfig, (), Infos)
};

}  // namespace framework
