// The lucky wheel's screen. It draws its sectors from the table, so the arrow and the prize cannot disagree.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/UITweens.h"

namespace game {

struct RouletteViewData : UIArgs {
    // The price of a spin.
    int gem = 0;
    TimeStamp videoEndTime = 0;
    // The amount of each sector's prize.
    std::vector<int> rewardNumber;
};

struct RouletteSector : Component {
    Ref<Image> slice, rewardIcon;
    Ref<Text> rewardNumber;
    // Holds the icon and the number, and stays upright.
    Ref<SceneObject> prize;
    DESCRIBE(RouletteSector, (), slice, rewardIcon, rewardNumber, prize)
};

class RouletteView : public UIController {
public:
    enum class Events { Close, VideoLottery, GemLottery };
    // The wheel's name for videos and analytics.
    static constexpr const char* Page = "lucky_wheel";

    void OnShow() override;
    void OnClose() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // Turns the arrow to that angle and presents that sector's prize. It also ends if the view closes.
    Task<> SpinWheel(float angle, std::size_t index);

private:
    void Update() override;

    void AddSectors();
    void PresentPrize(std::size_t index);
    void LaunchFireworks();

    Asset<Template> _sector;
    std::vector<Color> _sectorColors;
    Ref<SceneObject> _wheel, _arrow, _rewardPop, _loading;
    Ref<Text> _gemPrice, _endTime, _rewardPopName, _rewardPopNumber;
    Ref<Image> _rewardPopIcon;
    Ref<Button> _videoBtn;
    std::vector<Ref<ParticleSystem>> _fires;
    DESCRIBE(RouletteView, (), _sector, _sectorColors, _wheel, _arrow, _rewardPop, _loading, _gemPrice, _endTime,
             _rewardPopName, _rewardPopNumber, _rewardPopIcon, _videoBtn, _fires)

    std::vector<Ref<RouletteSector>> _sectors;
    float _arrowAngle = 0;
    Tween _spin;
    // Set by the opening and by each spin: the next frame reports the video button if it is usable.
    bool _showingDue = true;
    // As the last frame found it, so that the end of the cooldown is seen.
    bool _coolingDown = false;
};

}  // namespace game
