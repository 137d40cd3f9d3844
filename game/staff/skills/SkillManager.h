// The skill module. The first shards unlock it; from then on its bar is on the display and energy gathers. The bar
// opens the skill mode, in which the player picks a skill and taps a room to cast it.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/staff/skills/SkillBonusInfo.h"
#include "game/staff/skills/SkillModuleData.h"

namespace game {

class SkillManager : public GameModule {
public:
    Task<> Load() override;

    const SkillModuleData& Data() const { return *_skillData; }
    void AddSkillDebris(int skillId, int debris);
    SkillBonusInfo GetSkillInfo(int skillId) const;

private:
    void Init() override;
    void Update() override;

    void Activate();
    void RefreshViews();
    void SaveAndRefresh();

    Task<> OnShowSkillView();
    Task<> OnCloseSkillSelectView();
    void ShowHud(bool show);
    void OnSelectSkill(int skillId);
    void OnCancelSkill();

    void UseSkill(int skillId, int roomId);
    Task<> OnRestorePower();
    Task<> OnForwardTech();

    std::shared_ptr<SkillModel> _skillModel;
    std::shared_ptr<SkillModuleData> _skillData;
    bool _active = false;
    // The camera's size before the skill mode zoomed out.
    float _lastDistance = 0;
};

}  // namespace game
