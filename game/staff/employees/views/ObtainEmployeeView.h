// Presents an employee whom another feature has given away. They are hired already: declining fires them.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/employees/views/EmployeeCard.h"
#include "platform/audio/AudioClip.h"

namespace game {

struct ObtainEmployeeViewData : UIArgs {
    explicit ObtainEmployeeViewData(EmployeeRuntimeInfo employee) : Employee(std::move(employee)) {}

    EmployeeRuntimeInfo Employee;
};

class ObtainEmployeeView : public UIController {
public:
    enum class Events { Decline, Hire, ShowProperty };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"DeclineBtn", Events::Decline, _card->Serial()}, {"HireBtn", Events::Hire}});
    }
    void OnCloseView() override { Post(Events::Hire); }

private:
    Ref<EmployeeCard> _card;
    Ref<FireRewardView> _tokenNode;
    // By quality, from common.
    std::vector<Asset<AudioClip>> _audioClips;
    DESCRIBE(ObtainEmployeeView, (), _card, _tokenNode, _audioClips)
};

}  // namespace game
