// A label. It wraps, understands <color=#RRGGBB>, and shrinks until it fits its rectangle.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Paragraph.h"

namespace platform {

class Text : public Graphic {
public:
    float fontSize = 36;
    Alignment align;
    bool wrap = true;
    bool shrink = true;
    float outline = 0;
    Color outlineColor;
    // Shows only the first so many characters, each where it will stay: for typing a line out.
    std::optional<size_t> visibleCharacters;

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    std::string PlainText() const { return Paragraph::WithoutTags(_text); }
    size_t CharacterCount() const { return Measured().Letters().size(); }

    // Without wrapping.
    float PreferredWidth() const;
    // At the present width.
    float PreferredHeight() const;
    // After shrinking.
    float FittedFontSize() const { return Fitted().size; }

    std::optional<float> PreferredLength(Axis axis) const override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override { InvalidateLayout(); }

private:
    struct Fit {
        Vector2 room;
        float fullSize, size;
        Paragraph::Block block;
    };

    void InvalidateLayout();
    const Paragraph& Measured() const;
    const Fit& Fitted() const;
    Fit FitInto(Vector2 room) const;
    void PaintLetters(Painter& painter, float grownBy) const;

    std::string _text;
    mutable std::optional<Paragraph> _paragraph;
    mutable std::optional<Fit> _fit;
    DESCRIBE(Text, (Graphic), _text, fontSize, align, wrap, shrink, outline, outlineColor)
};

}  // namespace platform
