/*
 * Splits a view declaration in two: Of reads the table row from it, and LoadView turns the rest
 * into the template.
 */
#include "framework/ui/UITableConfig.h"

#include "platform/assets/Element.h"
#include "platform/scene/Template.h"

namespace framework {
namespace {

// A dialog, unless the declaration says otherwise.
constexpr int DefaultOrder = 100;
constexpr int DefaultCategory = 1;

}  // namespace

UITableInfo UITableInfo::Of(const Element& view) {
    const std::string address = view.Get("address");
    // The view's name is the file name without folder and extension, so "ui/Shop.xml" is opened as
    // "Shop".
    return {.UIName = std::filesystem::path(address).stem(),
            .TemplatePath = address,
            .OrderLayer = view.GetOr("order", DefaultOrder),
            .LayerCategory = view.GetOr("category", DefaultCategory),
            .Modal = view.GetOr("modal", true),
            .Template = view.Where()};
}

Asset<AssetBase> LoadView(Element view) {
    view.name = "Template";
    // These attributes belong to the row that Of makes, so they are dropped from the template's
    // root element.
    std::erase_if(view.attributes, [](const auto& attribute) {
        return attribute.first == "order" || attribute.first == "category" || attribute.first == "modal";
    });
    return std::make_shared<Template>(std::make_shared<Element>(std::move(view)));
}

}  // namespace framework
