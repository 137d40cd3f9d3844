/*
 * Makes sprites from emoji, SVG and model declarations. Each loader checks the attributes, settles
 * the size in pixels and wraps a recipe for the texture in a sprite; nothing is drawn here.
 * RegisterLoaders ties the loaders to their element names, and the emoji function to its address
 * scheme as well.
 */
#include "platform/assets/Sprite.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/assets/Element.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

constexpr int EmojiSide = 128;
constexpr int DefaultSvgSide = 128;
constexpr int DefaultPictureSide = 256;

Asset<Sprite> FromEmoji(const std::string& text) {
    if (text.empty()) throw Error("An emoji is missing");
    return std::make_shared<Sprite>(std::make_shared<Texture>(EmojiSide, EmojiSide, Texture::Emoji{text}));
}

// The height follows the width, so width="64" alone gives a square of 64 by 64. The check comes
// before the texture's own one because Fail can name the file and line.
glm::ivec2 SizeOf(const Element& declaration, int defaultSide) {
    const int width = declaration.GetOr("width", defaultSide);
    const int height = declaration.GetOr("height", width);
    if (width <= 0 || height <= 0) declaration.Fail("needs a width and a height above 0");
    return {width, height};
}

std::string ToXml(const std::vector<Element>& elements) {
    std::string xml;
    for (const Element& element : elements) {
        xml += "<" + element.name;
        for (const auto& [name, value] : element.attributes) xml += fmt::format(" {}=\"{}\"", name, value);
        xml += element.children.empty() ? "/>" : fmt::format(">{}</{}>", ToXml(element.children), element.name);
    }
    return xml;
}

Asset<Sprite> LoadEmoji(const Element& declaration) {
    declaration.AllowOnly({"address", "text"});
    return FromEmoji(declaration.Get("text"));
}

Asset<Sprite> LoadSvg(const Element& declaration) {
    declaration.AllowOnly({"address", "width", "height", "viewBox", "border", "file"});
    const glm::ivec2 size = SizeOf(declaration, DefaultSvgSide);
    std::string document;
    if (declaration.Has("file")) {
        // The file is given relative to the folder of the declaring XML file, while its address is
        // relative to "content". From content/ui/icons.xml, "../art/star.svg" becomes
        // "ui/../art/star.svg" and then "art/star.svg".
        const auto folder = std::filesystem::path(*declaration.file).parent_path().lexically_relative("content");
        document = Assets::Load<TextAsset>((folder / declaration.Get("file")).lexically_normal())->text;
    } else {
        document = fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}</svg>)", size.x, size.y,
                               declaration.GetOr("viewBox", fmt::format("0 0 {} {}", size.x, size.y)),
                               ToXml(declaration.children));
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(size.x, size.y, Texture::Svg{std::move(document)}),
                                    declaration.GetOr("border", Vector4(0)));
}

// Taken by value, because a picture with its own children is renamed and moved into a template
// below.
Asset<Sprite> LoadPicture(Element declaration) {
    declaration.AllowOnly({"address", "width", "height", "model", "rotation", "center", "size"});
    const glm::ivec2 size = SizeOf(declaration, DefaultPictureSide);
    Texture::Model recipe;
    // The view's own defaults are the fallbacks, so a missing center or size stays empty and the
    // picture is fitted to the model.
    recipe.view = {declaration.GetOr("rotation", recipe.view.rotation), declaration.GetOr("center", recipe.view.center),
                   declaration.GetOr("size", recipe.view.size)};

    if (const std::string* address = declaration.Find("model")) {
        // The template is loaded when the recipe is visited; checking its address now lets the
        // error point at the declaration.
        if (!Assets::Exists(*address)) declaration.Fail(fmt::format("model: unknown address \"{}\"", *address));
        if (!declaration.children.empty()) declaration.Fail("has both a model and children");
        // The address is copied into the function, since the declaration is gone by the time it
        // runs.
        recipe.visit = [address = *address](const auto& look) { Assets::Load<Template>(address)->Inspect(look); };
    } else {
        // The children become the body of an unnamed template, which sees none of the picture's
        // attributes. Whatever is needed from those has to be read before this.
        declaration.name = "Template";
        declaration.attributes.clear();
        const auto model = std::make_shared<Template>(std::make_shared<Element>(std::move(declaration)));
        // Sharing the template keeps it alive for as long as the recipe may be visited.
        recipe.visit = [model](const auto& look) { model->Inspect(look); };
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(size.x, size.y, std::move(recipe)));
}

}  // namespace

void Sprite::RegisterLoaders() {
    Assets::RegisterScheme("emoji", FromEmoji);
    Assets::RegisterLoader("Emoji", LoadEmoji);
    Assets::RegisterLoader("Svg", LoadSvg);
    Assets::RegisterLoader("Picture", LoadPicture);
}

}  // namespace platform
