/*
 * Logs an analytics event as "name : content", or an error in its place when the content is empty.
 */
#include "framework/bridges/native/INativePlatform.h"

#include "framework/log/GameLog.h"

namespace framework {

void INativePlatform::Echo(const YutEvent& yutEvent) {
    if (yutEvent.eventContent.empty()) return GameLog::Error("Error : yuteEvent is null");
    GameLog::Info("{0} : {1}", yutEvent.eventName, yutEvent.eventContent);
}

}  // namespace framework
