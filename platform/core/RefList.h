// A list of weak references in insertion order that forgets the destroyed and may grow while it is walked.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class RefList {
public:
    void Add(Ref<T> item) {
        // A list that is seldom walked (renderers, when nothing is drawn) must not grow without bound.
        if (_items.size() == _items.capacity()) Compact();
        _items.push_back(std::move(item));
    }

    // Visits the items that were there when the walk began and are still alive.
    template <class Visit>
    void ForEach(Visit visit) {
        Filter([&](T& item) {
            visit(item);
            return true;
        });
    }

    // As ForEach, and drops the items for which `keep` answers false.
    template <class Keep>
    void Filter(Keep keep) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i].Get(); item && !keep(*item)) _items[i] = nullptr;
        }
    }

private:
    struct Walk {
        explicit Walk(RefList& walked) : list(walked) { ++list._walks; }
        ~Walk() {
            --list._walks;
            list.Compact();
        }
        RefList& list;
    };

    void Compact() {
        if (_walks == 0) std::erase_if(_items, [](const Ref<T>& item) { return !item; });
    }

    std::vector<Ref<T>> _items;
    int _walks = 0;
};

}  // namespace platform
