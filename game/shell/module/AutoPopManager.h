// The queue of dialogs that open by themselves: one a frame, the most urgent first, and only while no popup is open and
// no view event or guide runs. Modules use it through AutoPopUI.
#pragma once

#include <map>

#include "framework/ui/UIParameter.h"
#include "game/Namespace.h"
#include "platform/scene/Component.h"

namespace game {

namespace AutoPopPriority {
inline constexpr int LimitedTimeGiftPack = 100;
inline constexpr int DailyReward = 99;
}  // namespace AutoPopPriority

class AutoPopManager : public Component {
public:
    static AutoPopManager& Instance();

    // When its turn comes the entry is dropped unless `isWanted`; else `showCallback` is given the view's serial.
    void PushAutoPopUI(
        std::shared_ptr<UIParameter> parameter, int priority, Delegate<void(int serial)> showCallback = {},
        Delegate<bool()> isWanted = [] { return true; });
    // Nothing opens while this answers true.
    void HoldWhile(Delegate<bool()> isHeld) { _isHeld = std::move(isHeld); }

private:
    struct AutoPopInfo {
        std::shared_ptr<UIParameter> parameter;
        Delegate<void(int)> showCallback;
        Delegate<bool()> isWanted;
    };

    void Update() override;

    std::multimap<int, AutoPopInfo, std::greater<>> _priorityList;
    Delegate<bool()> _isHeld;
};

}  // namespace game
