/*
 * Reads whole files into strings, and writes them through a draft that is then renamed over the
 * target.
 */
#include "platform/core/File.h"

#include <fstream>
#include <sstream>

#include "platform/core/Error.h"

namespace platform {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("Cannot read {}", path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    std::error_code failure;
    // A failure here is not checked, as opening the draft then fails too.
    std::filesystem::create_directories(path.parent_path(), failure);

    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes the buffer, so the check below also catches errors of the last write.
    file.close();
    if (file) std::filesystem::rename(draft, path, failure);
    if (!file || failure) {
        std::filesystem::remove(draft, failure);
        throw Error("Cannot write {}", path.string());
    }
}

}  // namespace platform
