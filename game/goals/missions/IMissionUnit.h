// One running mission: how far it has come, how it reads, and where a tap on it leads. The kinds are in
// MissionKinds.cpp. What a unit listens to ends with it, so it can be dropped at any time.
#pragma once

#include <memory>

#include "game/goals/missions/MissionDataTable.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace game {

class IMissionUnit : public Object {
public:
    struct Callbacks {
        // The goal was reached in play; not for one that was met from the start.
        Action complete;
        Action refreshView;
        // Takes the progress to keep.
        Delegate<void(std::string content)> save;
    };

    // Starts the row's mission from the progress that was kept. Null, with an error line, for an unknown kind.
    static std::shared_ptr<IMissionUnit> Start(const MissionInfo& info, std::string_view content, Callbacks callbacks);

    const MissionInfo& Info() const { return _info; }
    int MissionId() const { return _info.MissionID; }
    bool Complete() const { return CurrentValue() >= TargetValue(); }
    virtual std::int64_t CurrentValue() const = 0;
    virtual int TargetValue() const { return _info.TargetValue; }
    virtual std::string Describle() const = 0;
    // Takes the player to where the goal can be worked on.
    virtual Task<> Solve() { return {}; }

protected:
    IMissionUnit(const MissionInfo& info, Callbacks callbacks) : _info(info), _callbacks(std::move(callbacks)) {}

    void ReportProgress() const { Complete() ? _callbacks.complete() : _callbacks.refreshView(); }
    void Save(std::string content) const { _callbacks.save(std::move(content)); }

private:
    const MissionInfo& _info;
    Callbacks _callbacks;
};

}  // namespace game
