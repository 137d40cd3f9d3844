// Fills a label from the localization table.
#pragma once

#include <vector>

#include "framework/Framework.h"
#include "platform/ui/Text.h"

namespace framework {

class LanguageText : public Component {
public:
    Ref<Text> Target;
    std::vector<int> Serial;  // the first is shown
    DESCRIBE(LanguageText, (), Target, Serial)

    // Fetches the text anew, in the current language.
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

// Marks a label whose text is set by its view.
class StatusLanguageText : public Component {};

}  // namespace framework
