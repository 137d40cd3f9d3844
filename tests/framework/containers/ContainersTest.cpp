/*
 * Checks a linked list that recycles its nodes and a dictionary that holds several values for a
 * key. Both are read back as strings of letters, so one comparison covers content and order.
 */
#include <gmock/gmock.h>

#include "framework/containers/TnMultiDictionary.h"

namespace framework {
namespace {

template <class Range>
std::string Spelled(const Range& range) {
    std::string text;
    for (const char letter : range) text += letter;
    return text;
}

TEST(TnLinkedList, RecyclesNodesAndRefusesStrangers) {
    TnLinkedList<char> list, other;
    auto* b = list.Add('b');
    list.AddFirst('a');
    list.AddAfter(b, 'c');
    list.Remove(b);
    EXPECT_EQ(list.CachedNodeCount(), 1);
    // The node freed by Remove is taken from the cache, so the old pointer now holds 'd'.
    EXPECT_EQ(list.AddLast('d'), b);
    EXPECT_EQ(Spelled(list), "acd");
    EXPECT_THROW(other.Remove(b), std::logic_error);
    EXPECT_THROW(other.RemoveFirst(), std::logic_error);
}

TEST(TnMultiDictionary, KeepsEachKeysValuesInOneRun) {
    TnMultiDictionary<int, char> values;
    // The values of key 1 are added around that of key 2 and must still come out together.
    for (const auto& [key, value] : {std::pair(1, 'a'), {2, 'b'}, {1, 'c'}}) values.Add(key, value);
    EXPECT_EQ(Spelled(values[1]), "ac");
    EXPECT_FALSE(values.Remove(1, 'b'));
    EXPECT_TRUE(values.Remove(1, 'a'));
    EXPECT_EQ(Spelled(values[1]), "c");
    EXPECT_TRUE(values.Remove(1, 'c'));
    // A key disappears with its last value.
    EXPECT_THROW(Spelled(values[1]), std::logic_error);
    EXPECT_EQ(values[2].Count(), 1);
    EXPECT_TRUE(values.RemoveAll(2));
    EXPECT_FALSE(values.RemoveAll(2));
    EXPECT_EQ(values.Count(), 0);
}

}  // namespace
}  // namespace framework
