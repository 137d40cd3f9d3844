// One employee: their add-ons, their training, and the button that takes them out of their room or fires them.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/util/TimeUtil.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

struct EmployeeDetailViewData : UIArgs {
    struct Course {
        TimeStamp EndTime = 0;
        // Seconds.
        int Duration = 0;
    };

    EmployeeOwnedViewData Employee;
    // Whether there is room for another add-on.
    bool CanLearn = false;
    std::optional<Course> Training;
};

class EmployeeDetailView : public UIController {
public:
    enum class Events { TrainAddon, ShowProperty, Finish, SelectProperty, Fire, Unassigned, Close };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    std::uint32_t EmployeeSerial() const { return _card->Serial(); }
    void RefreshView(std::shared_ptr<EmployeeDetailViewData> data);

private:
    void Update() override { RefreshTrainingNode(); }
    void RefreshTrainingNode();

    Ref<EmployeeCard> _card;
    Ref<SceneObject> _trainingNode, _trainingButton, _finishButton, _getButton, _fireNode, _unassignedNode;
    Ref<Text> _gem, _trainingTime;
    Ref<Image> _trainingProgress;
    Ref<FireRewardView> _tokenNode;
    DESCRIBE(EmployeeDetailView, (), _card, _trainingNode, _trainingButton, _finishButton, _getButton, _fireNode,
             _unassignedNode, _gem, _trainingTime, _trainingProgress, _tokenNode)
};

}  // namespace game
