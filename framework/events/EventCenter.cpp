#include "framework/events/EventCenter.h"

namespace framework {

Ref<EventPool> EventCenter::CreateEventPool(EventPoolMode mode) {
    return _pools.emplace_back(std::make_shared<EventPool>(mode)).get();
}

void EventCenter::DestroyEventPool(const Ref<EventPool>& eventPool) {
    eventPool->DestroyEventPool();
    std::erase_if(_pools, [target = eventPool.Get()](const auto& pool) { return pool.get() == target; });
}

void EventCenter::Update() {
    // By index and by copy: a handler may create or destroy a pool, even its own.
    for (std::size_t i = 0; i < _pools.size(); ++i) std::shared_ptr(_pools[i])->Update();
}

}  // namespace framework
