#include "framework/pool/ReferencePool.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "framework/log/GameLog.h"
#include "platform/core/Static.h"

namespace framework {
namespace {

struct ReferenceCollection {
    void Enqueue(std::unique_ptr<ReferenceSlot> slot) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(slot));
    }
    std::unique_ptr<ReferenceSlot> Dequeue() {
        const std::scoped_lock lock(mutex);
        if (queue.empty()) return nullptr;
        auto slot = std::move(queue.front());
        queue.pop_front();
        return slot;
    }

    std::mutex mutex;
    std::deque<std::unique_ptr<ReferenceSlot>> queue;
};

struct Collections {
    std::shared_ptr<ReferenceCollection> For(const ReferenceType& type) {
        const std::scoped_lock lock(mutex);
        auto& collection = byType[type.type];
        if (!collection) collection = std::make_shared<ReferenceCollection>();
        return collection;
    }

    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> byType;
};

// The deleter of a record that is out of its pool. The pool may be gone by the time the record comes back.
struct Lease {
    void operator()(ReferenceSlot*) {
        if (!returned) Clear();
        slot->Vacate();
        if (const auto collection = home.lock()) collection->Enqueue(std::move(slot));
    }
    void Clear() const {
        if (IReference* reference = slot->Reference()) reference->OnClear();
    }

    std::unique_ptr<ReferenceSlot> slot;
    std::weak_ptr<ReferenceCollection> home;
    bool returned = false;
};

}  // namespace

std::shared_ptr<ReferenceSlot> ReferencePool::Take(const ReferenceType& type) {
    const auto collection = Static<Collections>().For(type);
    auto slot = collection->Dequeue();
    if (!slot) slot = type.makeSlot();
    ReferenceSlot* address = slot.get();
    return {address, Lease{std::move(slot), collection}};
}

std::shared_ptr<IReference> ReferencePool::Spawn(const ReferenceType& type) {
    const auto slot = Take(type);
    slot->Construct();
    if (!slot->Reference()) throw std::bad_cast();
    return {slot, slot->Reference()};
}

void ReferencePool::Return(const std::shared_ptr<const void>& reference) {
    if (!reference) return GameLog::Error("ReferenceType is invalid");
    auto* lease = std::get_deleter<Lease>(reference);
    if (!lease) return;  // not from a pool: it is simply freed
    lease->Clear();
    if (std::exchange(lease->returned, true)) GameLog::Error("References cannot be recycled repeatedly");
}

void ReferencePool::AddCapacity(const ReferenceType& type, int count) {
    const auto collection = Static<Collections>().For(type);
    for (int i = 0; i < count; ++i) collection->Enqueue(type.makeSlot());
}

void ReferencePool::RemoveAll(const ReferenceType& type) {
    const auto collection = Static<Collections>().For(type);
    const std::scoped_lock lock(collection->mutex);
    collection->queue.clear();
}

void ReferencePool::ClearAll() {
    auto& collections = Static<Collections>();
    const std::scoped_lock lock(collections.mutex);
    collections.byType.clear();
}

int ReferencePool::Count() {
    auto& collections = Static<Collections>();
    const std::scoped_lock lock(collections.mutex);
    return static_cast<int>(collections.byType.size());
}

}  // namespace framework
