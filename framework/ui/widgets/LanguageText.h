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

protected:
    void Start() override;
};

// Marks a label whose text is set by its view.
class StatusLanguageText : public Component {};

}  // namespace framework
