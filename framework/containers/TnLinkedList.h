// A doubly linked list that recycles its nodes, and a view of a run of them. A node keeps its address while it is in
// the list, so a walk can go on while others are added and removed around it.
#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace framework {

// Owns its linked nodes through raw pointers: Link releases the unique_ptr and Unlink wraps the
// node again, so changes to the chain belong in these two, which also keep _first, _last and
// _count in step. A removed node moves to _cache, from which Acquire serves later additions. T
// must be default constructible, and comparable for the searches.
template <class T>
class TnLinkedList {
public:
    class Node {
    public:
        explicit Node(T value = {}) : Value(std::move(value)) {}

        Node* Next() const { return _next; }
        Node* Previous() const { return _previous; }
        const TnLinkedList* List() const { return _list; }

        T Value;

    private:
        friend TnLinkedList;
        Node* _next = nullptr;
        Node* _previous = nullptr;
        // Null while the node is in no list, the cache included; Own relies on it.
        const TnLinkedList* _list = nullptr;
    };

    // The end is a null node, so it must not be advanced. Step past a node before removing it,
    // since Unlink clears its links.
    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        T& operator*() const { return node->Value; }
        Iterator& operator++() {
            node = node->Next();
            return *this;
        }
        Iterator operator++(int) { return {std::exchange(node, node->Next())}; }
        bool operator==(const Iterator&) const = default;

        Node* node = nullptr;
    };

    TnLinkedList() = default;
    // Nodes point back to their list by address, so the list can be neither copied nor moved.
    TnLinkedList(const TnLinkedList&) = delete;
    TnLinkedList& operator=(const TnLinkedList&) = delete;
    // Dropping the unique_ptr that Unlink returns frees the node; the cache frees its own.
    ~TnLinkedList() {
        while (_first) Unlink(_first);
    }

    int Count() const { return _count; }
    int CachedNodeCount() const { return static_cast<int>(_cache.size()); }
    Node* First() const { return _first; }
    Node* Last() const { return _last; }
    Iterator begin() const { return {_first}; }
    Iterator end() const { return {}; }

    Node* Add(T value) { return AddLast(std::move(value)); }
    Node* AddFirst(T value) { return AddFirst(Acquire(std::move(value))); }
    Node* AddLast(T value) { return AddLast(Acquire(std::move(value))); }
    Node* AddBefore(Node* node, T value) { return AddBefore(node, Acquire(std::move(value))); }
    Node* AddAfter(Node* node, T value) { return AddAfter(node, Acquire(std::move(value))); }

    // These take over a node that the caller made.
    Node* AddFirst(std::unique_ptr<Node> added) { return Link(std::move(added), _first); }
    Node* AddLast(std::unique_ptr<Node> added) { return Link(std::move(added), nullptr); }
    Node* AddBefore(Node* node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)); }
    Node* AddAfter(Node* node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)->_next); }

    bool Remove(const T& value) {
        Node* node = Find(value);
        if (node) Remove(node);
        return node != nullptr;
    }
    // Own throws before anything changes. The cache keeps the node alive for the second line,
    // which lets go of whatever the value held while the node waits for reuse.
    void Remove(Node* node) {
        _cache.push_back(Unlink(Own(node)));
        node->Value = T{};
    }
    void RemoveFirst() {
        if (!_first) throw std::logic_error("First is invalid.");
        Remove(_first);
    }
    void RemoveLast() {
        if (!_last) throw std::logic_error("Last is invalid.");
        Remove(_last);
    }
    // Clearing three nodes adds three to the cache; ClearCachedNodes is what frees them.
    void Clear() {
        while (_first) Remove(_first);
    }
    void ClearCachedNodes() { _cache.clear(); }

    bool Contains(const T& value) const { return Find(value) != nullptr; }
    // A failed search returns the end iterator, whose node is null.
    Node* Find(const T& value) const { return std::ranges::find(*this, value).node; }
    Node* FindLast(const T& value) const {
        Node* node = _last;
        while (node && !(node->Value == value)) node = node->_previous;
        return node;
    }
    void CopyTo(std::span<T> array, std::size_t index) const {
        // The index is tested first so that the unsigned subtraction cannot wrap. An array of 5
        // with index 3 leaves room for 2, so a list of 3 throws.
        if (index > array.size() || std::cmp_less(array.size() - index, _count))
            throw std::out_of_range("The array is too short.");
        std::ranges::copy(*this, array.subspan(index).begin());
    }

private:
    Node* Own(Node* node) const {
        if (!node || node->_list != this) throw std::logic_error("The node does not belong to this list.");
        return node;
    }

    // Takes the node that has waited longest. A pointer kept to a removed node may therefore come
    // to show another value.
    std::unique_ptr<Node> Acquire(T value) {
        if (_cache.empty()) return std::make_unique<Node>(std::move(value));
        auto node = std::move(_cache.front());
        _cache.pop_front();
        node->Value = std::move(value);
        return node;
    }

    // Inserts before `next`, or at the end when that is null. Putting B before C in A, C gives B
    // the neighbours A and C, then turns A's _next and C's _previous to B. Where a neighbour is
    // missing, _first or _last is set instead, so in an empty list both become the node.
    Node* Link(std::unique_ptr<Node> added, Node* next) {
        Node* node = added.release();
        node->_list = this;
        node->_next = next;
        node->_previous = next ? next->_previous : _last;
        (node->_previous ? node->_previous->_next : _first) = node;
        (next ? next->_previous : _last) = node;
        ++_count;
        return node;
    }

    // Joins the neighbours, or moves the list's ends where there are none, and hands ownership to
    // the caller. The node must be in this list.
    std::unique_ptr<Node> Unlink(Node* node) {
        (node->_previous ? node->_previous->_next : _first) = node->_next;
        (node->_next ? node->_next->_previous : _last) = node->_previous;
        node->_next = node->_previous = nullptr;
        node->_list = nullptr;
        --_count;
        return std::unique_ptr<Node>(node);
    }

    Node* _first = nullptr;
    Node* _last = nullptr;
    int _count = 0;
    std::deque<std::unique_ptr<Node>> _cache;
};

// The nodes from `First` up to, but not including, `Terminal`.
template <class T>
class TnLinkedListRange {
public:
    using Node = TnLinkedList<T>::Node;
    using Iterator = TnLinkedList<T>::Iterator;

    // The one way to make an invalid range, to stand for no result; the other constructor throws.
    TnLinkedListRange() = default;
    TnLinkedListRange(Node* first, Node* terminal) : _first(first), _terminal(terminal) { Validate(); }

    // Equal ends are invalid too, so a range cannot stand for an empty run.
    bool IsValid() const { return _first && _terminal && _first != _terminal; }
    Node* First() const { return _first; }
    Node* Terminal() const { return _terminal; }
    // Walks the run, so the cost grows with its length.
    int Count() const { return IsValid() ? static_cast<int>(std::ranges::distance(*this)) : 0; }
    // Validity is tested first because begin throws on an invalid range.
    bool Contains(const T& value) const { return IsValid() && std::ranges::find(*this, value) != end(); }

    // A walk also ends where the list does.
    struct Sentinel {
        bool operator==(const Iterator& at) const { return !at.node || at.node == terminal; }
        Node* terminal = nullptr;
    };
    Iterator begin() const {
        // Without this a default-made range would walk as if it were empty.
        Validate();
        return {_first};
    }
    Sentinel end() const { return {_terminal}; }

private:
    void Validate() const {
        if (!IsValid()) throw std::logic_error("Range is invalid.");
    }

    Node* _first = nullptr;
    Node* _terminal = nullptr;
};

}  // namespace framework
