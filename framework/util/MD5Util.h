// MD5 digests of texts, files and folders, as 32 lower-case hexadecimal digits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace framework::MD5Util {

std::string MD5(std::string_view source);
inline std::string HashToMD5Hex(std::string_view sourceStr) { return MD5(sourceStr); }
// Throws when the file cannot be read.
std::string MD5file(const std::filesystem::path& file);
// Over the lower-cased relative path and the bytes of each file below the folder; none when there is no file.
std::optional<std::string> MD5Folder(const std::filesystem::path& folderPath);

}  // namespace framework::MD5Util
