// A hash map that keeps insertion order and never moves its values. Adding during a walk is safe.
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace platform {

// Entries live in a linked list in insertion order, and a hash index leads from a key to its list
// node, so lookup, adding and erasing take constant time on average. The two change together: an
// index entry without its node would dangle. Pointers from Find stay good until that entry is
// erased or the map is cleared, assigned to or destroyed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    // Of entries with the same key, the first wins.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }
    // A copied index would point into the other map's list, so the copy is built afresh.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) TryAdd(key, value);
    }
    // Moving a list keeps its nodes, so the iterators in the moved index stay valid.
    OrderedMap(OrderedMap&&) = default;
    // The argument is already a copy or a moved map, so swapping both parts also covers
    // self-assignment.
    OrderedMap& operator=(OrderedMap other) {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    // Null when the key is absent.
    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    Value ValueOr(const Key& key, Value absent = Value()) const {
        const Value* value = Find(key);
        return value ? *value : absent;
    }
    // Answers false, and changes nothing, when the key is there already.
    bool TryAdd(const Key& key, Value value) {
        if (contains(key)) return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        TryAdd(key, Value());
        // TryAdd has just appended the entry, so it is the last one.
        return _entries.back().second;
    }
    Value& at(const Key& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the map");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    bool contains(const Key& key) const { return _index.contains(key); }
    bool erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // Taken out first, because erasing from the index destroys the stored iterator. `key` may
        // be the entry's own key, as it is not read after the lookup.
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> _index;
};

}  // namespace platform
