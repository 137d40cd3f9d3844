// The triggers, conditions and actions that the table of guides may name. Each search throws for an unknown name.
#pragma once

#include "game/goals/guide/GuideModel.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace game {

// A trigger or a condition.
struct GuideTest {
    // What its parameter is. A rank is "room,level".
    enum class Takes { Nothing, Number, Guide, Room, Rank };

    static const GuideTest& Trigger(std::string_view name);
    static const GuideTest& Condition(std::string_view name);
    // The numbers in a parameter. Throws unless they are as many as this test takes.
    std::vector<int> Read(std::string_view parameter) const;
    bool Holds(std::string_view parameter) const { return test(Read(parameter)); }

    std::string_view name;
    Takes takes;
    bool (*test)(const std::vector<int>& numbers);
    // A trigger waits until no popup is open, unless this is set.
    bool overWindows = false;
};

struct GuideAction {
    static const GuideAction& Find(std::string_view name);

    std::string_view name;
    Task<> (*run)(const GuideStep& step);
    // As an enter action it ends its step, when its task does.
    bool endsStep = false;
};

}  // namespace game
