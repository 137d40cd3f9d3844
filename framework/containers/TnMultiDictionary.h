// A map from a key to many values. All values share one linked list, in which those of a key form a run, in insertion
// order, closed by an end marker that holds the empty value.
#pragma once

#include <optional>
#include <unordered_map>

#include "framework/containers/TnLinkedList.h"

namespace framework {

template <class TKey, class TValue>
class TnMultiDictionary {
public:
    using Range = TnLinkedListRange<TValue>;
    using Node = Range::Node;

    int Count() const { return static_cast<int>(_ranges.size()); }
    auto begin() const { return _ranges.begin(); }
    auto end() const { return _ranges.end(); }

    // An invalid range when the key is absent.
    Range operator[](const TKey& key) const { return TryGetValue(key).value_or(Range{}); }
    std::optional<Range> TryGetValue(const TKey& key) const {
        const auto found = _ranges.find(key);
        return found == _ranges.end() ? std::nullopt : std::optional(found->second);
    }
    bool Contains(const TKey& key) const { return _ranges.contains(key); }
    bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }

    void Add(const TKey& key, TValue value) {
        if (const auto range = TryGetValue(key)) {
            _values.AddBefore(range->Terminal(), std::move(value));
            return;
        }
        Node* first = _values.AddLast(std::move(value));
        _ranges.emplace(key, Range(first, _values.AddLast(TValue{})));
    }

    // Removes the first of the key's values that equals this one.
    bool Remove(const TKey& key, const TValue& value) {
        const auto range = TryGetValue(key);
        if (!range) return false;
        const auto found = std::ranges::find(*range, value);
        if (found == range->end()) return false;
        RemoveNode(key, found.node);
        return true;
    }

    // The node must lie in the key's range.
    void RemoveNode(const TKey& key, Node* node) {
        Range& range = _ranges.at(key);
        if (node == range.First() && node->Next() == range.Terminal()) {
            _values.Remove(range.Terminal());
            _ranges.erase(key);
        } else if (node == range.First()) {
            range = Range(node->Next(), range.Terminal());
        }
        _values.Remove(node);
    }

    bool RemoveAll(const TKey& key) {
        const auto range = TryGetValue(key);
        if (!range) return false;
        _ranges.erase(key);
        for (Node *node = range->First(), *after = range->Terminal()->Next(); node != after;)
            _values.Remove(std::exchange(node, node->Next()));
        return true;
    }

    void Clear() {
        _ranges.clear();
        _values.Clear();
    }

private:
    TnLinkedList<TValue> _values;
    std::unordered_map<TKey, Range> _ranges;
};

}  // namespace framework
