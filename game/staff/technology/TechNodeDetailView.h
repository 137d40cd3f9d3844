// The panel under the tree: what the selected technology does, and the buttons that start or hurry its research.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/shell/widgets/VideoOffer.h"
#include "game/staff/technology/TechIconView.h"
#include "game/staff/technology/TechnologyTreeRuntimeData.h"
#include "platform/ui/Text.h"

namespace game {

class TechNodeDetailView : public Component {
public:
    void RefreshView(const TechnologyTreeRuntimeData& tree, const TechnologyInfo& tech);
    void RefreshProgress(const TechnologyMonitor& research);
    // What the cash changes: whether the research can be paid for.
    void RefreshUpgradeBtn();

private:
    void Describe(const TechnologyInfo& tech, int level);

    Ref<TechIconView> _techIcon;
    Ref<Text> _techName, _description, _additionDescription, _level;
    Ref<Text> _cash, _gem, _doubleBtnGem, _adReduceTime, _progressTime;
    Ref<Image> _progress;
    Ref<ButtonObject> _upgradeBtn;
    Ref<VideoOffer> _adBtn;
    Ref<SceneObject> _levelNode, _maxLevel, _progressNode, _speedUpBtn, _doubleBtn;
    DESCRIBE(TechNodeDetailView, (), _techIcon, _techName, _description, _additionDescription, _level, _cash, _gem,
             _doubleBtnGem, _adReduceTime, _progressTime, _progress, _upgradeBtn, _adBtn, _levelNode, _maxLevel,
             _progressNode, _speedUpBtn, _doubleBtn)

    std::int64_t _cost = 0;
};

}  // namespace game
