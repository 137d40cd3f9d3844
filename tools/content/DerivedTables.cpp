/*
 * Turns the sources of tables and texts into JSON files in the output, then indexes what is there.
 * Tables are expanded one by one, while the text files of the languages are merged into a single
 * table. The indexes come from scanning the output folder, not the sources, so BuildIndexes has to
 * run after whatever step writes a table or a view; one written later is left out of them.
 */
#include "tools/content/DerivedTables.h"

#include <set>

#include "framework/tables/DataTableConfig.h"
#include "framework/ui/UITableConfig.h"
#include "framework/util/FrameworkConst.h"
#include "platform/assets/Catalog.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "tools/content/TableSource.h"
#include "tools/content/TextSource.h"

namespace tools {
namespace {

using namespace framework;
namespace fs = std::filesystem;

constexpr std::string_view TableFolder = "/DataTable";

// In a fixed order; none when the folder is missing.
std::set<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    // A directory is listed in no particular order; the sorted set keeps the indexes the same from
    // run to run.
    std::set<fs::path> files;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Subfolders are not entered, which keeps tables/resources out of the pass over
    // tables.
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

std::string SourceName(const ContentFolders& folders, const fs::path& file) {
    // The file tables/Room.json under the source folder becomes content/tables/Room.json.
    return "content" / file.lexically_relative(folders.source);
}

fs::path ResourcePath(const fs::path& output, std::string_view name) {
    return output / "Resources" / fmt::format("{}.json", name);
}

DataTableConfig ListTables(const fs::path& output) {
    DataTableConfig config;
    // An empty name gives a path that ends in DataTable/.json, whose parent is the folder of the
    // tables.
    for (const fs::path& file : FilesIn(TablePath(output, "").parent_path(), ".json")) {
        const std::string name = file.stem();
        if (std::ranges::count(DataTableConfig::TempDataTable, name) > 0) continue;
        config.Infos.push_back({.DataTableName = name, .ExportFilePath = std::string(TableFolder)});
    }
    return config;
}

UITableConfig ListViews(const fs::path& output) {
    Catalog catalog;
    catalog.AddFolder(output);
    UITableConfig config;
    for (const Element& view : catalog.Heads("View")) {
        const UITableInfo row = UITableInfo::Of(view);
        const auto first = std::ranges::find(config.Infos, row.UIName, &UITableInfo::UIName);
        // Two views with one name stop the build, and the message points at the one listed first.
        if (first != config.Infos.end()) view.Fail(fmt::format("has the name of the view at {}", first->Template));
        config.Infos.push_back(row);
    }
    return config;
}

}  // namespace

fs::path TablePath(const fs::path& output, std::string_view name) {
    return output / fmt::format("{}{}/{}.json", FrameworkConst::GameResPath, TableFolder, name);
}

void BuildTables(const ContentFolders& folders) {
    const auto build = [&](std::string_view folder, auto pathOf) {
        for (const fs::path& file : FilesIn(folders.source / folder, ".json")) {
            const auto table = ExpandTable(ReadFile(file), SourceName(folders, file));
            WriteFile(pathOf(folders.output, file.stem().string()), table.dump());
        }
    };
    build("tables", TablePath);
    build("tables/resources", ResourcePath);
}

std::map<std::string, Texts> ReadTexts(const ContentFolders& folders) {
    std::map<std::string, Texts> byLanguage;
    for (const fs::path& file : FilesIn(folders.source / "texts", ".txt")) {
        byLanguage[file.stem()] = ParseTexts(ReadFile(file), SourceName(folders, file));
    }
    return byLanguage;
}

void BuildTexts(const ContentFolders& folders) {
    WriteFile(TablePath(folders.output, "Localization"), MergeTexts(ReadTexts(folders)).dump());
}

void BuildIndexes(const ContentFolders& folders) {
    // This goes to Resources, outside the folder that ListTables scans, so the index does not list
    // itself when the build is repeated.
    WriteFile(ResourcePath(folders.output, "DataTable"), ToJson(ListTables(folders.output)));
    WriteFile(ResourcePath(folders.output, "UITable"), ToJson(ListViews(folders.output)));
}

}  // namespace tools
