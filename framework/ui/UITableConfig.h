// The built-in resource "UITable": every view that can be opened. The content builder derives it from the <View>
// declarations.
#pragma once

#include <string>
#include <vector>

#include "framework/Framework.h"
#include "platform/assets/Assets.h"
#include "platform/core/Describe.h"

namespace framework {

struct UITableInfo {
    std::string UIName;
    std::string TemplatePath;
    int OrderLayer = 0;
    int LayerCategory = 0;
    // A popup.
    bool Modal = false;
    bool Single = false;
    // Names the view in messages.
    std::string Template;
    DESCRIBE(UITableInfo, (), UIName, TemplatePath, OrderLayer, LayerCategory, Modal, Single, Template)

    // The row that a <View> stands for.
    static UITableInfo Of(const Element& view);
};

struct UITableConfig {
    std::vector<UITableInfo> Infos;
    DESCRIBE(UITableConfig, (), Infos)
};

// The loader of <View>: a template with the attributes of its row.
Asset<AssetBase> LoadView(Element view);

}  // namespace framework
