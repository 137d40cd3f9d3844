/*
 * Sets the label from the first serial; without one the label keeps its text.
 */
#include "framework/ui/widgets/LanguageText.h"

#include "framework/localization/LocalizationManager.h"

namespace framework {

void LanguageText::Refresh() {
    if (!Serial.empty()) Target->SetText(GetText(Serial.front()));
}

}  // namespace framework
