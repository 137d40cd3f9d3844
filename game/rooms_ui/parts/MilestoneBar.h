// How many of a level's add-ons are bought, with a star and a reward at each milestone.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/shell/widgets/SwitchImage.h"
#include "game/shell/widgets/SwitchObject.h"
#include "platform/animation/Animator.h"

namespace game {

class MilestoneMark : public PanelPart {
public:
    void Show(const RoomData& room, int index);
    Vector3 StarPos() const { return _star->Node().Position(); }
    Vector3 RewardPos() const { return _milestone->Node().Position(); }

private:
    // Of both, 0 is reached and 1 still open.
    Ref<SwitchImage> _star;
    Ref<SwitchObject> _milestone;
    Ref<Image> _bonusIcon;
    Ref<Text> _bonusText;
    DESCRIBE(MilestoneMark, (), _star, _milestone, _bonusIcon, _bonusText)
};

class MilestoneBar : public PanelPart {
public:
    void Show(const RoomData& room);
    void PlayGlow() { _upgradeAnim->SetTrigger("glow"); }
    // Zero for a milestone that there is not.
    Vector3 GetMilestonePos(int milestone) const {
        return Has(milestone) ? _marks[milestone]->RewardPos() : Vector3(0);
    }
    Vector3 GetStarPos(int milestone) const { return Has(milestone) ? _marks[milestone]->StarPos() : Vector3(0); }

private:
    bool Has(int milestone) const { return milestone >= 0 && milestone < std::ssize(_marks); }

    Ref<Text> _curLevelTxt;
    Ref<Image> _amountProgressBar;
    std::vector<Ref<MilestoneMark>> _marks;
    Ref<Animator> _upgradeAnim;
    DESCRIBE(MilestoneBar, (), _curLevelTxt, _amountProgressBar, _marks, _upgradeAnim)
};

}  // namespace game
