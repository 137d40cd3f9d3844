// Diagnostic lines at three levels. With arguments the message is a composite format: Error("No room {0}", id).
#pragma once

#include "framework/Framework.h"
#include "framework/util/StringUtil.h"

namespace framework::GameLog {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class... Args>
void Info(std::string_view format, const auto& first, const Args&... rest) {
    Info(StringUtil::Format(format, first, rest...));
}
template <class... Args>
void Warning(std::string_view format, const auto& first, const Args&... rest) {
    Warning(StringUtil::Format(format, first, rest...));
}
template <class... Args>
void Error(std::string_view format, const auto& first, const Args&... rest) {
    Error(StringUtil::Format(format, first, rest...));
}

}  // namespace framework::GameLog
