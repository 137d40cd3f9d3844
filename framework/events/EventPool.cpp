/*
 * Keeps handlers by event id and delivers events to them, at once through FireNow or from a locked
 * queue that Update drains. Handlers may unsubscribe or destroy the pool while a delivery runs.
 * For this, each running Dispatch registers a cursor in _cursors, and code that removes handlers
 * first moves the cursors off them.
 */
#include "framework/events/EventPool.h"

#include "platform/core/Error.h"

namespace framework {
namespace {

void Require(const EventHandler& handler) {
    if (!handler) throw Error("Event handler is invalid.");
}

void Require(const std::shared_ptr<BaseEventArgs>& e) {
    if (!e) throw Error("Event is invalid.");
}

}  // namespace

void EventPool::Subscribe(int id, const EventHandler& handler) {
    Require(handler);
    // A handler whose owner has gone must not count against the limit of one handler.
    DropOrphans(id);
    if (_handlers.Contains(id) && !Allows(EventPoolMode::AllowMultiHandler)) {
        throw Error("Event '{}' not allow multi handler.", id);
    }
    // AllowDuplicateHandler is 3 and Allows needs both bits: mode 2 gives 2 & 3 = 2, so a
    // duplicate throws, while mode 3 passes.
    if (Check(id, handler) && !Allows(EventPoolMode::AllowDuplicateHandler)) {
        throw Error("Event '{}' not allow duplicate handler.", id);
    }
    _handlers.Add(id, handler);
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    Require(handler);
    // By the handler alone: a dispatch of another id that was about to call it skips it too.
    for (Cursor* cursor : _cursors) {
        if (cursor->next && cursor->next->Value == handler) cursor->Advance();
    }
    if (!_handlers.Remove(id, handler)) throw Error("Event '{}' not exists specified handler.", id);
}

void EventPool::Fire(Ref<Object> sender, std::shared_ptr<BaseEventArgs> e) {
    Require(e);
    const std::scoped_lock lock(_queueLock);
    _queue.push_back({std::move(sender), std::move(e)});
}

void EventPool::FireNow(const Ref<Object>& sender, std::shared_ptr<BaseEventArgs> e) {
    Require(e);
    const int id = e->Id();
    DropOrphans(id);
    if (const auto handlers = _handlers.TryGetValue(id)) {
        Dispatch(*handlers, sender, *e);
    } else if (const EventHandler fallback = _defaultHandler) {
        fallback(sender, *e);
    } else if (!Allows(EventPoolMode::AllowNoHandler)) {
        throw Error("Event '{}' not allow no handler.", id);
    }
}

void EventPool::Update() {
    // Held for the whole drain. The mutex is recursive, so handlers can call Fire from this
    // thread, while other threads wait until the drain ends.
    const std::scoped_lock lock(_queueLock);
    while (!_queue.empty()) {
        // Taken off before delivery, so an event whose handler throws is not delivered again.
        Event event = std::move(_queue.front());
        _queue.pop_front();
        FireNow(event.sender, std::move(event.args));
    }
}

int EventPool::Count(int id) const {
    const auto handlers = _handlers.TryGetValue(id);
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &EventHandler::operator bool)) : 0;
}

int EventPool::EventHandlerCount() const {
    return static_cast<int>(std::ranges::count_if(_handlers, [this](const auto& id) { return Count(id.first) > 0; }));
}

int EventPool::EventCount() const {
    const std::scoped_lock lock(_queueLock);
    return static_cast<int>(_queue.size());
}

void EventPool::Clear() {
    const std::scoped_lock lock(_queueLock);
    _queue.clear();
}

void EventPool::DestroyEventPool() {
    Clear();
    for (Cursor* cursor : _cursors) cursor->next = nullptr;
    _handlers.Clear();
    _defaultHandler = {};
}

int EventPool::IdOf(const EventHandler& handler) {
    // A function that takes no event class leaves the id empty; such a handler needs the overload
    // with an id.
    if (!handler.EventId()) throw Error("Event handler is invalid.");
    return *handler.EventId();
}

bool EventPool::Allows(EventPoolMode bits) const {
    return (static_cast<int>(_mode) & static_cast<int>(bits)) == static_cast<int>(bits);
}

// Handlers whose owner has gone.
void EventPool::DropOrphans(int id) {
    // Looks the handlers up anew after each removal, until no orphan is left.
    while (const auto handlers = _handlers.TryGetValue(id)) {
        const auto orphan = std::ranges::find_if_not(*handlers, &EventHandler::operator bool);
        if (orphan == handlers->end()) return;
        for (Cursor* cursor : _cursors) {
            if (cursor->next == orphan.node) cursor->Advance();
        }
        _handlers.RemoveNode(id, orphan.node);
    }
}

void EventPool::Dispatch(Handlers::Range handlers, const Ref<Object>& sender, const BaseEventArgs& e) {
    Cursor cursor{handlers.First(), handlers.Terminal()};
    _cursors.push_back(&cursor);
    struct Leave {
        // Nested dispatches end in reverse order, so the last cursor is this one, even when a
        // handler throws.
        ~Leave() { cursors.pop_back(); }
        std::vector<Cursor*>& cursors;
    } const leave{_cursors};

    while (cursor.next) {
        const EventHandler handler = cursor.next->Value;
        // Before the call: if a handler unsubscribed itself with the cursor still on it,
        // Unsubscribe would advance the cursor too and the next handler would be skipped.
        cursor.Advance();
        handler(sender, e);
    }
}

}  // namespace framework
