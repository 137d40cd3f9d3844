#include "tools/content/ContentBuilder.h"

#include "tools/content/DerivedTables.h"
#include "tools/content/FloorPlan.h"
#include "tools/content/RoomTables.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Markup, pictures and settings are read by the game as they are written.
void CopySources(const ContentFolders& folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folders.source)) {
        const fs::path relative = entry.path().lexically_relative(folders.source);
        if (relative.extension() != ".xml" && relative.extension() != ".svg" && relative != "settings.json") continue;
        fs::create_directories((folders.output / relative).parent_path());
        fs::copy_file(entry.path(), folders.output / relative);
    }
}

constexpr void (*Steps[])(const ContentFolders&) = {
    CopySources,  BuildTables, BuildTexts, BuildWorld, BuildRoomTables,
    BuildIndexes,  // last: it lists what the others wrote
};

}  // namespace

void BuildContent(const ContentFolders& folders) {
    fs::remove_all(folders.output);
    for (const auto step : Steps) step(folders);
}

}  // namespace tools
