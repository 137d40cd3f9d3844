// Recycles short-lived records: events, view data, payloads, commands. A record is handed out as a shared pointer and
// goes back to its class's pool when the last holder lets go, so it cannot be reused while anyone can still see it.
// Safe to use from any thread.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <typeindex>

namespace framework {

// For a pooled record that has something to do when it is returned. Fields need no resetting: every record starts out
// newly constructed.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void OnClear() {}
};

// The room for one record; this is what waits in a pool.
class ReferenceSlot {
public:
    virtual ~ReferenceSlot() = default;
    virtual IReference* Reference() = 0;
    virtual void Construct() = 0;
    virtual void Vacate() = 0;

    template <class T>
    struct For;
};

template <class T>
struct ReferenceSlot::For final : ReferenceSlot {
    IReference* Reference() override {
        if constexpr (std::derived_from<T, IReference>) return record ? &*record : nullptr;
        return nullptr;
    }
    void Construct() override {
        if constexpr (std::default_initializable<T>) record.emplace();
    }
    void Vacate() override { record.reset(); }

    std::optional<T> record;
};

// A record class as a value.
struct ReferenceType {
    template <class T>
    static ReferenceType Of() {
        return {typeid(T),
                []() -> std::unique_ptr<ReferenceSlot> { return std::make_unique<ReferenceSlot::For<T>>(); }};
    }

    std::type_index type;
    std::unique_ptr<ReferenceSlot> (*makeSlot)();
};

class ReferencePool {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> Spawn(Args&&... args) {
        const auto slot = Take(ReferenceType::Of<T>());
        auto& record = static_cast<ReferenceSlot::For<T>&>(*slot).record;
        return {slot, &record.emplace(std::forward<Args>(args)...)};
    }
    // Throws std::bad_cast for a class that is no `IReference`.
    static std::shared_ptr<IReference> Spawn(const ReferenceType& type);

    // Clears the record now and lets go of it. Dropping the pointer is enough where the moment does not matter.
    template <class T>
    static void DesSpawn(std::shared_ptr<T>& reference) {
        Return(std::shared_ptr<const void>(std::move(reference)));
    }

    template <class T>
    static void AddCapacity(int count) {
        AddCapacity(ReferenceType::Of<T>(), count);
    }
    static void AddCapacity(const ReferenceType& type, int count);
    template <class T>
    static void RemoveAll() {
        RemoveAll(ReferenceType::Of<T>());
    }
    static void RemoveAll(const ReferenceType& type);
    static void ClearAll();
    // The number of record classes that have a pool.
    static int Count();

private:
    static std::shared_ptr<ReferenceSlot> Take(const ReferenceType& type);
    static void Return(const std::shared_ptr<const void>& reference);
};

template <class T, class... Args>
std::shared_ptr<T> Spawn(Args&&... args) {
    return ReferencePool::Spawn<T>(std::forward<Args>(args)...);
}

}  // namespace framework
