#include "framework/log/GameLog.h"

#include "platform/core/Log.h"

namespace framework::GameLog {

void Info(std::string_view message) { Log::Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Log::Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Log::Write(LogLevel::Error, message); }

}  // namespace framework::GameLog
