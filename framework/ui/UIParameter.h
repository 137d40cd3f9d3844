// A request to open a view, and the base of the data that travels with it.
#pragma once

#include <string>

#include "framework/Framework.h"
#include "framework/pool/ReferencePool.h"
#include "platform/core/Delegate.h"

namespace framework {

class UIController;

// Make one with Spawn<KennelViewData>(constructor arguments).
class UIArgs : public IReference {};

struct UIParameter {
    static std::shared_ptr<UIParameter> Create(std::string_view uiName, std::shared_ptr<UIArgs> userData = nullptr,
                                               bool autoOrderLayer = false);
    void SetParent(int parentSerial, std::string parentNode);

    // Of a request that got a serial, exactly one of these two is called, and never inside ShowUI. The second means
    // that the view failed or was closed before it showed; it has been destroyed, and its serial is free again.
    Delegate<void(int serial, Ref<UIController> controller)> ShowComplete;
    Delegate<void(int serial)> ShowAborted;

    std::string UIName;
    // Places the view just above the top popup.
    bool AutoOrderLayer = false;
    bool WorldPositionStay = false;
    int ParentSerial = 0;
    std::string ParentNode;
    std::shared_ptr<UIArgs> UserData;
};

}  // namespace framework
