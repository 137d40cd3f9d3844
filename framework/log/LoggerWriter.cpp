#include "framework/log/LoggerWriter.h"

#include <fstream>

#include "framework/log/GameLog.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/File.h"
#include "platform/core/Static.h"
#include "platform/core/SystemInfo.h"

namespace framework {
namespace {

std::string DeviceDescription() {
    const LocalTime now = Clock::Now();
    const SystemInfo& system = SystemInfo::Current();
    return fmt::format(
        "日志记录开始时间: {}-{:02}-{:02} {:02}:{:02}:{:02}, 版本: {}.\n"
        "{} {} {} 存储容量:{} 图形设备: {} 供应商: {} 存储容量: {} {}",
        now.year, now.month, now.day, now.hour, now.minute, now.second, Application::Version(), system.operatingSystem,
        system.processorType, system.processorCount, system.systemMemoryMegabytes, system.graphicsDevice,
        system.graphicsVendor, system.graphicsMemoryMegabytes, system.graphicsVersion);
}

}  // namespace

LoggerWriter& LoggerWriter::instance() { return Static<LoggerWriter>(); }

void LoggerWriter::InitWriter(std::string_view logName) {
    _logPath = GetLogPath(logName);
    CreateLogFile();
}

std::filesystem::path LoggerWriter::GetLogPath(std::string_view logName) {
    const std::filesystem::path& folder = Application::Env().dataFolder;
    return folder.empty() ? folder : folder / fmt::format("{}.txt", logName);
}

void LoggerWriter::CreateLogFile() {
    Log::MessageReceived().Remove({this, &LoggerWriter::OnLogCallBack});
    try {
        // A run without a data folder has nowhere to keep the file, and says so once.
        if (_logPath.empty()) throw Error("no data folder");
        WriteFile(_logPath, "");
    } catch (const std::exception& error) {
        return GameLog::Error("can't Create file = {0},\n{1}", _logPath.string(), error.what());
    }
    GameLog::Info("Create file = {0}", _logPath.string());
    Log::MessageReceived().Add({this, &LoggerWriter::OnLogCallBack});
    GameLog::Info(DeviceDescription());
}

void LoggerWriter::OnLogCallBack(LogLevel type, std::string_view condition, std::string_view stackTrace) {
    if (std::error_code ignored; !std::filesystem::exists(_logPath, ignored)) {
        // First stop listening: the report would come straight back here.
        Log::MessageReceived().Remove({this, &LoggerWriter::OnLogCallBack});
        return GameLog::Error("not Exists File = {0} ！", _logPath.string());
    }
    std::ofstream file(_logPath, std::ios::app);
    file << NameOf(type) << "：" << condition << '\n';
    if (type != LogLevel::Info) file << (stackTrace.empty() ? SystemInfo::StackTrace() + '\n' : stackTrace);
    file << '\n';
}

}  // namespace framework
