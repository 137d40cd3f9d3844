/*
 * Computes MD5 digests of text, of one file, or of a whole folder joined into a single string.
 */
#include "framework/util/MD5Util.h"

#include <set>

#include "framework/Framework.h"
#include "platform/core/Error.h"
#include "platform/core/File.h"
#include "platform/storage/Crypto.h"

namespace framework::MD5Util {

std::string MD5(std::string_view source) { return Md5Hex(source); }

std::string MD5file(const std::filesystem::path& file) try {
    return Md5Hex(ReadFile(file));
} catch (const std::exception& error) {
    throw Error("md5file() fail, error:{}", error.what());
}

std::optional<std::string> MD5Folder(const std::filesystem::path& folderPath) {
    // Sorted, because the directory iterator promises no order and the digest depends on it.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folderPath)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folderPath));
    }
    if (files.empty()) return std::nullopt;

    std::string bytes;
    for (const std::string& file : files) {
        // The letter is unsigned because std::tolower is undefined for negative values other than
        // EOF.
        for (const unsigned char letter : file) bytes += static_cast<char>(std::tolower(letter));
        // Every file is held in memory until the digest is taken.
        bytes += ReadFile(folderPath / file);
    }
    return Md5Hex(bytes);
}

}  // namespace framework::MD5Util
