// Stands for one countdown of the Timer. Copies stand for the same one; a default-made handle for none.
#pragma once

#include <memory>

namespace framework {

struct TimerInfo;

class TimerHandle {
public:
    TimerHandle() = default;

    // True from the opening until the countdown is closed or has completed.
    bool Valid() const;
    // No callback runs after this. Does nothing when the handle is not valid.
    void Close() const;

    bool operator==(const TimerHandle& other) const {
        return !_info.owner_before(other._info) && !other._info.owner_before(_info);
    }

private:
    friend class Timer;
    explicit TimerHandle(std::weak_ptr<TimerInfo> info) : _info(std::move(info)) {}

    std::weak_ptr<TimerInfo> _info;
};

}  // namespace framework
