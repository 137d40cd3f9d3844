// Asks before an employee is fired.
#pragma once

#include "framework/ui/UIController.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

// Names the employee and shows the tokens that firing them gives, then posts the answer. Yes
// carries the serial, so the receiver knows whom to fire; No carries nothing.
struct FireDoubleCheckViewData : UIArgs {
    explicit FireDoubleCheckViewData(EmployeeRuntimeInfo employee) : Employee(std::move(employee)) {}

    EmployeeRuntimeInfo Employee;
};

class FireDoubleCheckView : public UIController {
public:
    enum class Events { Yes, No };

    void OnShow() override {
        UIController::OnShow();
        SetText(_question, QuestionText, GetText(Employee().Name));
        _tokenNode->Show(Employee().Quality);
    }
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"yes_btn", Events::Yes, Employee().Serial}, {"no_btn", Events::No}});
    }
    // Closing without an answer counts as No.
    void OnCloseView() override { Post(Events::No); }

private:
    static constexpr int QuestionText = 350041;

    // A reference into the view's data, read afresh on each call, so it is usable only once that
    // data has been set.
    const EmployeeRuntimeInfo& Employee() const { return Data<FireDoubleCheckViewData>().Employee; }

    Ref<Text> _question;
    Ref<FireRewardView> _tokenNode;
    DESCRIBE(FireDoubleCheckView, (), _question, _tokenNode)
};

}  // namespace game
