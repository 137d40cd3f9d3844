/*
 * Works out the colour of a shape from the palettes at its node and above. A PaletteChain walks
 * once from the node to the root, gathering palettes and multiplying their tints. It holds plain
 * pointers, so it must not outlive those palettes.
 */
#include "platform/scene/Palette.h"

#include <algorithm>

#include "platform/assets/Element.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Shape.h"

namespace platform {
namespace {

constexpr Color Missing = Color::Rgb(0xFF00FF);

}  // namespace

void Palette::ReadContent(const Element& element) {
    for (const auto& [name, text] : element.attributes) {
        const Color color = element.Get<Color>(name);
        // As an attribute, tint is reserved and can't define a colour of that name.
        name == "tint" ? SetTint(color) : Set(name, color);
    }
}

const Color* Palette::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_colors, [&](const auto& entry) { return entry.first == name; });
    return found == _colors.end() ? nullptr : &found->second;
}

void Palette::Set(std::string_view name, Color color) {
    // Erasing first keeps names unique. Pointers that Find gave out earlier are no longer valid
    // after this.
    std::erase_if(_colors, [&](const auto& entry) { return entry.first == name; });
    _colors.emplace_back(name, color);
}

PaletteChain::PaletteChain(const SceneObject& node) {
    for (const SceneObject* at = &node; at; at = at->Parent().Get()) {
        if (const Palette* palette = at->FindComponent<Palette>()) {
            _palettes.push_back(palette);
            _tint = _tint * palette->Tint();
        }
    }
}

Color PaletteChain::Resolve(const ShapeColor& color) const {
    if (color.name.empty()) return color.value * _tint;
    for (const Palette* palette : _palettes)
        if (const Color* named = palette->Find(color.name)) return *named * color.value * _tint;
    // Returned without the tint, so that it stays pure magenta under any palette.
    return Missing;
}

}  // namespace platform
