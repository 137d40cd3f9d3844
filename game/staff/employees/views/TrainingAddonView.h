// The choice between the ways of training. A way can be tapped only while the wallet holds its price.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/staff/employees/EmployeeTrainingDataTable.h"
#include "platform/ui/Image.h"

namespace game {

// Passes the training table to a view that holds one widget per way of training. A tap on a way
// posts Training with its TrainMode.
struct TrainingAddonViewData : UIArgs {
    explicit TrainingAddonViewData(const EmployeeTrainingDataTable& table) : TrainingDataTable(table) {}

    // A reference and not a copy, so the table has to outlive this data.
    const EmployeeTrainingDataTable& TrainingDataTable;
};

// One way of training. It does nothing until Show has found its row, and the row must stay in
// place afterwards, because Update keeps reading it.
class TrainingModeView : public Component {
public:
    void Show(const EmployeeTrainingDataTable& table);

private:
    void Update() override;

    // The key of this widget's row in EmployeeTrainingInfos, described with the bound parts so
    // that each widget can have its own.
    int _trainingMode = 0;
    Ref<Text> _spentTime, _consumptionNumber;
    Ref<Image> _consumptionType;
    Ref<ButtonObject> _button;
    DESCRIBE(TrainingModeView, (), _trainingMode, _spentTime, _consumptionNumber, _consumptionType, _button)

    const EmployeeTrainingInfo* _info = nullptr;
};

class TrainingAddonView : public UIController {
public:
    enum class Events { Close, Training };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

private:
    std::vector<Ref<TrainingModeView>> _trainingInfos;
    DESCRIBE(TrainingAddonView, (), _trainingInfos)
};

}  // namespace game
