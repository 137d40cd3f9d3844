// Named values that modules leave for each other, one table for each kind of value. It lasts for the run and is not
// saved.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace framework {

namespace BlackboardType {
// Lookups compare names exactly, case included, so writers and readers should share these
// constants.
inline constexpr std::string_view SceneLoaded = "SCENELOADED";
inline constexpr std::string_view WasteGenerated = "WasteGenerated";
inline constexpr std::string_view WasteCleaned = "WasteCleaned";
inline constexpr std::string_view UnlockSkill = "UnlockSKill";
inline constexpr std::string_view EnterScene = "EnterScene";
inline constexpr std::string_view SpawnGoblin = "SpawnGoblin";
}  // namespace BlackboardType

// The argument's type picks the table, and the getter must match it: after SetValue with the int
// 5, GetLongValue of that name still gives its default. One name can hold a value in several
// tables at once, and setting it again replaces the value in that table alone.
class Blackboard {
public:
    void SetValue(std::string_view name, int value) { _ints[std::string(name)] = value; }
    void SetValue(std::string_view name, std::int64_t value) { _longs[std::string(name)] = value; }
    void SetValue(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetValue(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    // The reader must any_cast to the very type that was stored.
    void SetValue(std::string_view name, std::any value) { _objects[std::string(name)] = std::move(value); }

    int GetIntValue(std::string_view name, int defaultValue = 0) const { return Get(_ints, name, defaultValue); }
    std::int64_t GetLongValue(std::string_view name, std::int64_t defaultValue = 0) const {
        return Get(_longs, name, defaultValue);
    }
    float GetFloatValue(std::string_view name, float defaultValue = 0) const {
        return Get(_floats, name, defaultValue);
    }
    bool GetBoolValue(std::string_view name, bool defaultValue = false) const {
        return Get(_bools, name, defaultValue);
    }
    std::any GetObjectValue(std::string_view name, const std::any& defaultValue = {}) const {
        return Get(_objects, name, defaultValue);
    }

private:
    // The transparent comparison lets find take a string_view without building a string.
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    template <class T>
    static T Get(const Values<T>& values, std::string_view name, const T& defaultValue) {
        // A lookup adds no entry. A stored 0 and an absent name look alike under the default of 0,
        // so pass another default, such as -1, to tell them apart.
        const auto found = values.find(name);
        return found == values.end() ? defaultValue : found->second;
    }

    Values<int> _ints;
    Values<std::int64_t> _longs;
    Values<float> _floats;
    Values<bool> _bools;
    Values<std::any> _objects;
};

}  // namespace framework
