// The base of every feature: one component of the world scene, found from anywhere with `Module<Kennel>()`.
// Register the class in app/classes with ComponentClasses::Add; WorldScene's lists say when it is made and loaded.
#pragma once

#include "framework/events/EventPool.h"
#include "game/shell/module/GameModuleManager.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

class GameModule : public ModuleBase {
public:
    // Runs after every module's Init and the earlier modules' Load. Frames and pauses arrive before it too.
    virtual Task<> Load() { return {}; }
    // Runs once every module has loaded.
    virtual void OnLoad() {}

    void SetModuleEventPool(Ref<EventPool> eventPool);

    // The event is the one that the method or lambda takes: `AddModuleEventListener(&Kennel::OnPurchase)`.
    template <class Function>
    void AddModuleEventListener(Function function) {
        _eventPool->Subscribe({OwnerOf(function), function});
    }
    // For a listener that takes nothing: `AddModuleEventListener(ReturnToGame::EventId, &Kennel::Refresh)`.
    template <class Function>
    void AddModuleEventListener(int eventId, Function function) {
        _eventPool->Subscribe(eventId, {OwnerOf(function), function});
    }
    // These throw for a method that is not listening.
    template <class Method>
    void RemoveModuleEventListener(Method method) {
        _eventPool->Unsubscribe({OwnerOf(method), method});
    }
    template <class Method>
    void RemoveModuleEventListener(int eventId, Method method) {
        _eventPool->Unsubscribe(eventId, {OwnerOf(method), method});
    }
    // Listeners hear of it at the event centre's next update.
    void FireModuleEvent(std::shared_ptr<BaseEventArgs> eventArgs) { _eventPool->Fire(this, std::move(eventArgs)); }

protected:
    // Runs at creation, when only the earlier modules exist and module events cannot be used yet.
    virtual void Init() {}
    // The module's own popups were closed by the close-dialog event: call CloseDialog on its sub-modules.
    virtual void CloseSubModuleDialog() {}

private:
    void Awake() final { Init(); }

    Ref<EventPool> _eventPool;
};

}  // namespace game
