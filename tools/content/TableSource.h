// Turns a table as people write it (content/tables/*.json) into the JSON that the game maps. The shorthands are
// described in docs/content.md.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tools {

// Throws an error that names the file and, where there is one, the row.
nlohmann::ordered_json ExpandTable(std::string_view text, std::string_view fileName);

}  // namespace tools
