#include "framework/ui/widgets/LanguageText.h"

#include "framework/localization/LocalizationManager.h"

namespace framework {

void LanguageText::Start() {
    if (!Serial.empty()) Target->SetText(GetText(Serial.front()));
}

}  // namespace framework
