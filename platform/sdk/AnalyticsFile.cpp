/*
 * Appends each record as a line to a journal that stays open between calls, then raises a signal
 * with the same texts. The stream and the signal live together in one static object. The signal is
 * raised even if nothing could be written.
 */
#include "platform/sdk/AnalyticsFile.h"

#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

// Failures are silent: errors are themselves reported through here, and lost analytics harm nobody.
struct Journal {
    void Write(const std::string& line) {
        const std::filesystem::path& folder = Application::Env().dataFolder;
        if (folder.empty()) return;
        const std::filesystem::path path = folder / "analytics.jsonl";
        // Opened at the end, so that tellp counts what earlier runs left.
        if (!file.is_open()) file.open(path, std::ios::app | std::ios::ate);
        if (file && static_cast<std::uintmax_t>(file.tellp()) + line.size() > AnalyticsFile::SizeLimit) {
            file.close();
            std::error_code ignored;
            std::filesystem::rename(path, folder / "analytics.old.jsonl", ignored);
            // This mode empties the file, so the limit holds even if the rename failed.
            file.open(path);
        }
        file << line << std::flush;
    }

    std::ofstream file;
    Signal<const std::string&, const std::string&, const std::string&> appended;
};

}  // namespace

void AnalyticsFile::Append(const std::string& kind, const std::string& name, const std::string& content) {
    // The content goes in unquoted, so it has to be valid JSON already; an empty one becomes null.
    Static<Journal>().Write(fmt::format(R"({{"time":{},"kind":{},"name":{},"content":{}}})"
                                        "\n",
                                        Clock::UnixSeconds(), ToJson(kind), ToJson(name),
                                        content.empty() ? "null" : content));
    Appended()(kind, name, content);
}

Signal<const std::string&, const std::string&, const std::string&>& AnalyticsFile::Appended() {
    return Static<Journal>().appended;
}

}  // namespace platform
