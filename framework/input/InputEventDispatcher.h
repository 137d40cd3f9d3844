// The road from views to game logic. A view posts one of its events, and the one handler that a module registered for
// it runs. Only one runs at a time: meanwhile other posts are refused and a mask swallows the taps.
//
//   using enum KennelView::Events;
//   dispatcher.AddInputEvents<KennelView>({{Close, {this, &Kennel::OnClose}}, {Extend, {this, &Kennel::OnExtend}}});
#pragma once

#include <map>
#include <typeindex>

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/input/InputHandler.h"

namespace platform {
class Graphic;
}

namespace framework {

class InputEventDispatcher : public FrameworkModule {
public:
    using Notice = Signal<const Payload&>;

    // A second handler for the same event is refused with an error line.
    template <class TObject>
    void AddInputEvent(TObject::Events eventID, InputHandler callback) {
        AddInputEvent(typeid(TObject), eventID, std::move(callback));
    }
    template <class TObject>
    void AddInputEvents(std::initializer_list<std::pair<typename TObject::Events, InputHandler>> callbacks) {
        for (const auto& [eventID, callback] : callbacks) AddInputEvent<TObject>(eventID, callback);
    }
    template <class TObject>
    void RemoveInputEvent(TObject::Events eventID) {
        _handlers.erase(KeyOf(typeid(TObject), eventID));
    }

    // Any number of listeners hear of an event that was accepted.
    template <class TObject>
    void AddInputNotice(TObject::Events eventID, Notice::Listener listener) {
        _notices[KeyOf(typeid(TObject), eventID)].Add(std::move(listener));
    }
    template <class TObject>
    void RemoveInputNotice(TObject::Events eventID, const Notice::Listener& listener) {
        _notices[KeyOf(typeid(TObject), eventID)].Remove(listener);
    }

    // Runs the handler for the sender's own class. False when refused; true also when there is no handler. A special
    // event skips the start and end callbacks.
    bool FireInputEvent(const Object& sender, EventID eventID, Payload variable = {}, bool special = false);
    // True while no event is in progress.
    bool Notthing() const { return !_doingEvent; }

    // Called around every handler of an event that is not special.
    void SetInputListener(Action start, Action end);
    // Set by the tutorial: while it answers true, each handler starts a moment after the tap and the world
    // camera ignores gestures.
    void SetGuideCheck(Delegate<bool()> isGuiding) { _isGuiding = std::move(isGuiding); }
    bool IsGuiding() const { return _isGuiding && _isGuiding(); }
    void SetUIManager(Ref<UIManager> uiManager) { _uiManager = std::move(uiManager); }
    // The input mask; null while there is no UI root.
    Ref<Graphic> GetEventSystem();

private:
    using Key = std::pair<std::type_index, int>;
    static Key KeyOf(const std::type_info& type, EventID eventID) { return {type, eventID.value}; }

    void AddInputEvent(const std::type_info& type, EventID eventID, InputHandler callback);
    Task<> Process(InputHandler handler, Payload variable, bool special);
    void SetBusy(bool busy);

    std::map<Key, InputHandler> _handlers;
    std::map<Key, Notice> _notices;
    bool _doingEvent = false;
    Ref<Graphic> _mask;
    Ref<UIManager> _uiManager;
    Action _start;
    Action _end;
    Delegate<bool()> _isGuiding;
};

}  // namespace framework
