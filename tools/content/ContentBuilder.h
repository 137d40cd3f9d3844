// Turns the content's sources into the folder that the game reads.
#pragma once

#include <filesystem>

namespace tools {

struct ContentFolders {
    std::filesystem::path source;
    std::filesystem::path output;
};

// Empties the output folder and runs every step. Throws an Error that names the source at fault.
void BuildContent(const ContentFolders& folders);

}  // namespace tools
