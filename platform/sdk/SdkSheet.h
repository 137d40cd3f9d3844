// What the local SDK shows above the game: the test video and the test store's sheet. It takes all input, the back key
// too, until it is answered.
#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

class SdkSheet : public Component {
public:
    // Shows the template at that address with its lines filled in. True if the player accepts or the time runs out;
    // false if they decline or the sheet cannot be shown.
    static Task<bool> Ask(std::string address, std::vector<std::string> lines = {});

private:
    void Awake() override;
    void Update() override;
    void TakeBackKey();
    void Answer(bool accepted);

    // Real seconds after which the sheet accepts by itself; none for one that waits.
    std::optional<float> _duration;
    OptionalRef<Image> _progress;
    OptionalRef<Button> _accept;
    Ref<Button> _decline;
    std::vector<Ref<Text>> _lines;
    DESCRIBE(SdkSheet, (), _duration, _progress, _accept, _decline, _lines)

    float _elapsed = 0;
    TaskSource<bool> _answer;
};

}  // namespace platform
