/*
 * Builds the requests that ShowUI takes.
 */
#include "framework/ui/UIParameter.h"

namespace framework {

std::shared_ptr<UIParameter> UIParameter::Create(std::string_view uiName, std::shared_ptr<UIArgs> userData,
                                                 bool autoOrderLayer) {
    auto parameter = Spawn<UIParameter>();
    parameter->UIName = uiName;
    parameter->UserData = std::move(userData);
    parameter->AutoOrderLayer = autoOrderLayer;
    return parameter;
}

// Without this call the serial stays 0, which ShowUI reads as no parent. The node name matters
// only when that parent is found.
void UIParameter::SetParent(int parentSerial, std::string parentNode) {
    ParentSerial = parentSerial;
    ParentNode = std::move(parentNode);
}

}  // namespace framework
