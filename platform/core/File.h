// Whole files in and out. Both throw an Error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::string ReadFile(const std::filesystem::path& path);
// Makes the folder if needed, and replaces the file in one step, so that a reader never sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
