// The options: music, sound, language, purchases and privacy, and in debug runs a row of cheats.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "game/shell/widgets/SwitchButton.h"
#include "platform/ui/Text.h"

namespace game {

struct OptionViewData : UIArgs {
    OptionViewData(bool music, bool sound) : MusicSwitch(music), SoundSwitch(sound) {}
    bool MusicSwitch;
    bool SoundSwitch;
};

class OptionView : public UIController {
public:
    enum class Events {
        Close,
        ShowLanguageList,
        MusicChange,  // with a bool
        SoundChange,  // with a bool
        Restore,
        Privacy,
        Service,

        // For debug runs only.
        ClearData = 1000,
        AddCash,
        AddSkill,  // with a skill id
        AddGem,
        SetCapacity,
        ThumbUp
    };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

private:
    void Connect(SwitchButton& button, bool on, Events change);

    Ref<SwitchButton> _musicBtn, _soundBtn;
    Ref<Text> _version;
    Ref<SceneObject> _cheats;

    DESCRIBE(OptionView, (), _musicBtn, _soundBtn, _version, _cheats)
};

}  // namespace game
