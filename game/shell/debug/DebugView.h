// The developer's panel, which F1 or four fingers slide in: gems, cash, game speed, and the save as one JSON file.
#pragma once

#include <filesystem>

#include "framework/timer/TimerHandle.h"
#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace game {

class DebugView : public Component {
public:
    bool Show() const { return _show; }
    // Slides the panel in, or out again.
    void SetView();

private:
    void Awake() override;
    void Update() override;

    void OnAutoCash(bool on);
    void ToggleUI();
    void ExportData();
    void ImportData();
    // None for a name that could lead out of the data folder.
    std::optional<std::filesystem::path> DataFile() const;

    Ref<RectTransform> _root;
    Ref<Toggle> _autoCash;
    Ref<Button> _addGem, _importData, _exportData, _uiCtrl;
    Ref<InputField> _dataPathInput;
    Ref<Slider> _gameTimeSlider;
    DESCRIBE(DebugView, (), _root, _autoCash, _addGem, _importData, _exportData, _uiCtrl, _dataPathInput,
             _gameTimeSlider)

    bool _show = false;
    bool _canTouch = true;
    Tween _slide;
    TimerHandle _autoCashTimerHandler;
};

}  // namespace game
