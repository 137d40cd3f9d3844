#include "framework/input/InputEventDispatcher.h"

#include "framework/log/GameLog.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

namespace framework {
namespace {

constexpr int GuideDelayMilliseconds = 100;

}  // namespace

void InputEventDispatcher::AddInputEvent(const std::type_info& type, EventID eventID, InputHandler callback) {
    InputHandler& handler = _handlers[KeyOf(type, eventID)];
    if (handler) {
        return GameLog::Error("The input event has already been registered {0} eventID : {1}",
                              TypeUtility::FullName(type), eventID.value);
    }
    handler = std::move(callback);
}

bool InputEventDispatcher::FireInputEvent(const Object& sender, EventID eventID, Payload variable, bool special) {
    if (!_uiManager->CheckInputSenderIsValid(sender)) return false;
    if (_doingEvent) {
        GameLog::Info("正在执行某个窗口还未完成的事件");
        return false;
    }
    const Key key = KeyOf(typeid(sender), eventID);
    if (const auto found = _handlers.find(key); found != _handlers.end() && found->second) {
        Process(found->second, variable, special).Detach();
    }
    if (const auto found = _notices.find(key); found != _notices.end()) found->second(variable);
    return true;
}

void InputEventDispatcher::SetInputListener(Action start, Action end) {
    _start = std::move(start);
    _end = std::move(end);
}

Ref<Graphic> InputEventDispatcher::GetEventSystem() {
    if (_mask) return _mask;
    if (const Ref<SceneObject> tagged = Scene::FindWithTag("UIInputMask")) _mask = tagged->GetComponent<Graphic>();
    return _mask;
}

Task<> InputEventDispatcher::Process(InputHandler handler, Payload variable, bool special) {
    SetBusy(true);
    try {
        if (!special) _start();
        if (_isGuiding()) co_await Delay(GuideDelayMilliseconds);
        co_await handler(variable);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    SetBusy(false);
    if (!special) _end();
}

void InputEventDispatcher::SetBusy(bool busy) {
    _doingEvent = busy;
    if (const Ref<Graphic> mask = GetEventSystem()) mask->raycastTarget = busy;
}

}  // namespace framework
