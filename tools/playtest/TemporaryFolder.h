// A new, empty folder that is removed again with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/core/Error.h"

namespace playtest {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // Must be a writable string: mkdtemp replaces the six X in place, and `pattern` then holds
        // the real name.
        std::string pattern = std::filesystem::temp_directory_path() / "quilbet-XXXXXX";
        if (!mkdtemp(pattern.data())) throw platform::Error("The folder {} cannot be made", pattern);
        _path = pattern;
    }
    // A copy would remove the same folder a second time, while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure instead of throwing it, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace playtest
