// Owns the event pools and updates them once a frame, in the order they were created.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/events/EventPool.h"

namespace framework {

class EventCenter : public FrameworkModule {
public:
    Ref<EventPool> CreateEventPool(EventPoolMode mode);
    void DestroyEventPool(const Ref<EventPool>& eventPool);

private:
    void Update() override;

    std::vector<std::shared_ptr<EventPool>> _pools;
};

}  // namespace framework
