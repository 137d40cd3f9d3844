// Where the local SDK puts what a real one would send: "analytics.jsonl" in the data folder, one JSON object a line.
// A full file becomes "analytics.old.jsonl", so the two never hold more than twice the limit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Delegate.h"

namespace platform {

class AnalyticsFile {
public:
    static constexpr std::uintmax_t SizeLimit = 1 << 20;

    // `content` is a JSON text, or empty.
    static void Append(const std::string& kind, const std::string& name, const std::string& content = "");
    // Raised with the same three texts, for tests.
    static Signal<const std::string&, const std::string&, const std::string&>& Appended();
};

}  // namespace platform
