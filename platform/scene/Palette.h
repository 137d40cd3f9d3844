// Named colours for the shapes at and below a node: <Palette shirt="#4DB6F0"/> is what color="@shirt" means there.
// The nearest palette that has a name gives it. A tint multiplies every colour below.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

struct Element;
struct ShapeColor;

class Palette : public Component {
public:
    void ReadContent(const Element& element);

    const Color* Find(std::string_view name) const;
    void Set(std::string_view name, Color color);
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

private:
    std::vector<std::pair<std::string, Color>> _colors;
    Color _tint;
};

// The palettes in force at one node.
class PaletteChain {
public:
    explicit PaletteChain(const SceneObject& node);

    // A name that no palette has is magenta, so that the mistake shows.
    Color Resolve(const ShapeColor& color) const;

private:
    std::vector<const Palette*> _palettes;  // nearest first
    Color _tint;
};

}  // namespace platform
