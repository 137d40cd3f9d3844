// Delivers fired events to the handlers subscribed to their ids, in subscription order. Misuse throws. A handler that
// throws ends the delivery for this frame; the events behind it stay queued.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "framework/containers/TnMultiDictionary.h"
#include "framework/events/EventHandler.h"

namespace framework {

// Tested bit by bit.
enum class EventPoolMode : std::uint8_t {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 3
};

class EventPool : public Object {
public:
    explicit EventPool(EventPoolMode mode) : _mode(mode) {}

    void Subscribe(int id, const EventHandler& handler);
    void Unsubscribe(int id, const EventHandler& handler);
    // For the event class that the handler takes.
    void Subscribe(const EventHandler& handler) { Subscribe(IdOf(handler), handler); }
    void Unsubscribe(const EventHandler& handler) { Unsubscribe(IdOf(handler), handler); }
    // For events that nobody is subscribed to.
    void SetDefaultHandler(EventHandler handler) { _defaultHandler = std::move(handler); }

    // Queues the event for the running drain or the next Update. May be called from any thread.
    void Fire(Ref<Object> sender, std::shared_ptr<BaseEventArgs> e);
    void FireNow(const Ref<Object>& sender, std::shared_ptr<BaseEventArgs> e);
    // Delivers all that is queued, and all that is fired meanwhile.
    void Update();

    bool Check(int id, const EventHandler& handler) const { return _handlers.Contains(id, handler); }
    int Count(int id) const;
    // The number of ids that have handlers.
    int EventHandlerCount() const;
    int EventCount() const;

    // Drops the queued events.
    void Clear();
    // Drops the handlers too.
    void DestroyEventPool();

private:
    using Handlers = TnMultiDictionary<int, EventHandler>;
    struct Event {
        Ref<Object> sender;
        std::shared_ptr<BaseEventArgs> args;
    };
    // Where one running dispatch goes on.
    struct Cursor {
        void Advance() { next = next->Next() == terminal ? nullptr : next->Next(); }
        Handlers::Node* next;
        Handlers::Node* terminal;
    };

    static int IdOf(const EventHandler& handler);
    bool Allows(EventPoolMode bits) const;
    void DropOrphans(int id);
    void Dispatch(Handlers::Range handlers, const Ref<Object>& sender, const BaseEventArgs& e);

    const EventPoolMode _mode;
    Handlers _handlers;
    EventHandler _defaultHandler;
    std::vector<Cursor*> _cursors;
    mutable std::recursive_mutex _queueLock;
    std::deque<Event> _queue;
};

}  // namespace framework
