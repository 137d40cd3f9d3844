// Mirrors the log into a text file in the data folder, so that it can be collected from a player's machine.
#pragma once

#include <filesystem>

#include "framework/Framework.h"
#include "platform/core/Log.h"

namespace framework {

class LoggerWriter : public Object {
public:
    static LoggerWriter& instance();

    // Starts "<logName>.txt" afresh, with a description of the machine.
    void InitWriter(std::string_view logName);
    const std::filesystem::path& logPath() const { return _logPath; }

private:
    static std::filesystem::path GetLogPath(std::string_view logName);
    void CreateLogFile();
    void OnLogCallBack(LogLevel type, std::string_view condition, std::string_view stackTrace);

    std::filesystem::path _logPath;
};

}  // namespace framework
