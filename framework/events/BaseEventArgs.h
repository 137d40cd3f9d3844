// Events: small pooled records with an id for each class.
//
//   struct KennelExtended : EventArgs<KennelExtended> {
//       int Cages = 0;
//   };
//   pool->Fire(this, KennelExtended::Create(2));    // the fields, in order
#pragma once

#include <functional>
#include <string_view>

#include "framework/Framework.h"
#include "framework/pool/ReferencePool.h"

namespace framework {

// Not polymorphic, so that event classes stay plain aggregates.
class BaseEventArgs {
public:
    explicit BaseEventArgs(int id) : _id(id) {}
    int Id() const { return _id; }

private:
    int _id;
};

template <class T>
struct EventArgs : BaseEventArgs {
    // Distinct for each class within a run; never stored.
    static inline const int EventId = static_cast<int>(std::hash<std::string_view>()(typeid(T*).name()));

    EventArgs() : BaseEventArgs(EventId) {}

    template <class... Fields>
    static std::shared_ptr<T> Create(Fields&&... fields) {
        return Spawn<T>(T(EventArgs(), std::forward<Fields>(fields)...));
    }
};

}  // namespace framework
