// The components by which every screen shows an employee. Their pieces are in content/staff/cards.xml.
#pragma once

#include <optional>

#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "game/staff/employees/EmployeeRuntimeInfo.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One who is hired. While they work, the salary is their room's as a whole.
struct EmployeeOwnedViewData {
    EmployeeRuntimeInfo Info;
    int Salary = 0;
};

// Gives the graphic on its node one of three colours, by quality.
class QualityTint : public Component {
public:
    // Tints all that stand at or below `root`.
    static void Apply(SceneObject& root, int quality);

private:
    std::vector<Color> _colors;
    DESCRIBE(QualityTint, (), _colors)
};

// One add-on. A layout binds the parts that it has room for.
class EmployeePropertyView : public Component {
public:
    void Show(const EmployeeAddonRuntimeInfo& addon);

private:
    Ref<Image> _icon;
    OptionalRef<Text> _value, _addonName, _qualityName, _description;
    DESCRIBE(EmployeePropertyView, (), _icon, _value, _addonName, _qualityName, _description)
};

// Portrait, name, quality, salary, workplace and a line for each add-on.
class EmployeeCard : public Component {
public:
    // An add-on's line was tapped, in a layout whose lines are buttons.
    Delegate<void(const EmployeeAddonRuntimeInfo&)> PropertyCallback;

    // Without `salary` it shows the employee's own. It may be called again.
    void Show(const EmployeeRuntimeInfo& employee, std::optional<int> salary = {});
    // In place of the salary that Show wrote, an amount written out already.
    void ShowSalary(const std::string& amount);
    std::uint32_t Serial() const { return _serial; }

private:
    Ref<Image> _avatar, _body;
    Ref<Text> _name, _qualityName;
    OptionalRef<Text> _salary, _workplace;
    Ref<SceneObject> _properties;
    Asset<Template> _property;
    DESCRIBE(EmployeeCard, (), _avatar, _body, _name, _qualityName, _salary, _workplace, _properties, _property)

    std::uint32_t _serial = 0;
};

// A row of a list of employees, which is tapped as a whole.
class StaffItemView : public EmployeeCard {
public:
    // Takes the serial.
    Delegate<void(std::uint32_t)> Click;

private:
    void Awake() override;

    DESCRIBE(StaffItemView, (EmployeeCard))
};

// The tokens that firing an employee gives. It hides when there are none.
class FireRewardView : public Component {
public:
    void Show(int quality);

private:
    Ref<Text> _getToken;
    DESCRIBE(FireRewardView, (), _getToken)
};

}  // namespace game
