/*
 * Creates the Android device object, starts the log file and turns logged errors into analytics
 * events. Awake sets _nativePlatform first, because the version, the debug flag and the tracking
 * all go through it.
 */
#include "framework/bridges/native/NativePlatformManager.h"

#include <cctype>

#include "framework/bridges/native/AndroidNativePlatform.h"
#include "framework/log/LoggerWriter.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"

namespace framework {
namespace {

// Percent-encodes byte by byte: a space becomes %20, and a UTF-8 character of several bytes
// becomes several escapes.
std::string UriEscape(std::string_view text) {
    std::string escaped;
    // Unsigned, because std::isalnum is undefined for negative values.
    for (const unsigned char letter : text) {
        const bool unreserved = std::isalnum(letter) || std::string_view("-._~").find(letter) != std::string_view::npos;
        escaped += unreserved ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

}  // namespace

void NativePlatformManager::Awake() {
    _nativePlatform = SceneObject::Create("NativePlatform", &Node())->AddComponent<AndroidNativePlatform>().Get();
    LoggerWriter::instance().InitWriter("Quilbe " + GetVersion());
    // Subscribed last, when the device object that the reports go through exists.
    Log::MessageReceived().Add({this, &NativePlatformManager::OnExceptionTrack});
}

void NativePlatformManager::TrackAdjustEvent(const std::string& eventName, bool once) {
    if (once) {
        Preferences& preferences = Preferences::Instance();
        const std::string key = "Adjust_" + eventName;
        if (preferences.GetInt(key) == 1) return;
        // Saved before the event is sent, so a stop in between loses the event and does not send
        // it twice.
        preferences.SetInt(key, 1);
        preferences.Flush();
    }
    _nativePlatform->TrackAdjustEvent(eventName);
}

void NativePlatformManager::SendEmail() {
    Application::OpenURL(fmt::format("mailto:{}?subject={}&body={}", Application::Setting("supportAddress"),
                                     UriEscape("FeedBack"),
                                     UriEscape("You and your opinions are important to us.Thank you.")));
}

void NativePlatformManager::OnExceptionTrack(LogLevel level, std::string_view condition, std::string_view stackTrace) {
    if (level != LogLevel::Error && level != LogLevel::Exception) return;
    // Without a stack trace from the logger, the call stack of this moment takes its place.
    const std::string message = stackTrace.empty()
                                    ? fmt::format("{}：{}\n{}\n", NameOf(level), condition, Log::CallStack())
                                    : fmt::format("{}：{}\n{}", NameOf(level), condition, stackTrace);
    const std::string content = JsonWriter::Write([&](JsonWriter event) {
        event.Member("message").Set(message);
        // The member is left out in other builds, not set to a different value.
        if (DebugMode()) event.Member("isdebug").Set("debug");
    });
    TrackYutEvent({YutEventType::CustomEvent, "exception_log", content});
}

}  // namespace framework
