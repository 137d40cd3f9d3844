// The builder's steps for tables. Nothing lists the tables or the views by hand: both lists are derived, so that adding
// one touches only its own file.
#pragma once

#include <string_view>

#include "tools/content/ContentBuilder.h"
#include "tools/content/TextSource.h"

namespace tools {

// Where the game looks for the table of that name.
std::filesystem::path TablePath(const std::filesystem::path& output, std::string_view name);

// tables/*.json, expanded; those in tables/resources/ become built-in resources.
void BuildTables(const ContentFolders& folders);
// texts/*.txt, by language.
std::map<std::string, Texts> ReadTexts(const ContentFolders& folders);
// texts/*.txt, merged into the table "Localization".
void BuildTexts(const ContentFolders& folders);
// The resource "DataTable" from all the tables that earlier steps wrote, and "UITable" from every <View>.
void BuildIndexes(const ContentFolders& folders);

}  // namespace tools
