/*
 * Draws small scenes into an offscreen context and reads single pixels back to check depth, order,
 * orientation, clipping and colour. The fixture sets up a white background, a camera and a
 * two-coloured flag in several forms; the tests add nodes from XML and ask for the colour at a
 * point. Every ColorAt captures a new picture, so it sees the scene as it is at that moment.
 */
#include "platform/desktop/Renderer.h"

#include <set>

#include "platform/assets/Catalog.h"
#include "platform/desktop/Bitmap.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/ModelImage.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

// The screen is the canvas at a fifth of its size, and a unit of the world is 100 units of the canvas.
class RendererTest : public PlatformTest {
protected:
    RendererTest() {
        // The camera shows 9.6 units above and below the middle, 19.2 in all, which are the 1920
        // canvas units that 384 pixels stand for.
        Screen::SetWindowSize(216, 384);
        // The flag is red above and blue below, so a picture drawn upside down shows at once.
        Assets::GetCatalog().AddXml(R"(<Content>
            <Template address="Flag" >
              <Box position="0 0.5 0" size="2 1 1" color="#FF0000" glow="true"/>
              <Box position="0 -0.5 0" size="2 1 1" color="#0000FF" glow="true"/>
            </Template>
            <Picture address="flag.png" model="Flag" rotation="0 0 0"/>
            <Svg address="flag.svg" width="8"><rect width="8" height="4" fill="#F00"/><rect y="4" width="8" height="4" fill="#00F"/></Svg>
            <Repeat count="6"><Svg address="huge${i}" width="2000"><rect width="2000" height="2000" fill="#0F0"/></Svg></Repeat>
            </Content>)",
                                    "test");
        Make(R"(<Camera name="camera" position="0 0 -10" orthographicSize="9.6" backgroundColor="#FFFFFF"/>)");
    }

    static Ref<SceneObject> Make(std::string_view xml) { return Template::FromXml(xml)->Instantiate(); }
    static Ref<SceneObject> Show(std::string_view xml) {
        return Make(fmt::format(R"(<Canvas name="ui">{}</Canvas>)", xml));
    }

    // In canvas units from the middle of the screen.
    std::string ColorAt(int x, int y) {
        // The middle is pixel 108, 192. Canvas heights grow upwards and picture rows downwards,
        // hence the minus: a point at 0, 100 is read from row 172.
        const Bitmap::Pixel pixel = renderer.Capture().At(108 + x / 5, 192 - y / 5);
        return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    OffscreenContext context;
    Renderer renderer;
};

TEST_F(RendererTest, NearShapesHideFarOnesAndCanvasesHideBoth) {
    // The camera looks along z from -10, so the ball at 0 is nearer than the box at 9. Their edges
    // lie 200 and 300 canvas units from the middle and that of the patch at 50, so each point
    // below meets a different front shape.
    Make(R"(<Ball size="4" color="#00FF00" glow="true"/><Box size="6" position="0 0 9" color="#0000FF" glow="true"/>)");
    Show(R"(<Image name="patch" size="100 100" color="#FF0000"/>)");
    EXPECT_EQ(ColorAt(0, 0), "#FF0000");
    EXPECT_EQ(ColorAt(150, 0), "#00FF00");
    EXPECT_EQ(ColorAt(250, 0), "#0000FF");
    EXPECT_EQ(ColorAt(350, 0), "#FFFFFF");
}

// Thousands of boxes in one batch, more than one draw call takes, in a chequer that shows any box out of its place.
TEST_F(RendererTest, EveryShapeOfALongBatchIsDrawnInItsPlace) {
    std::string boxes;
    const auto colorAt = [](int column, int row) { return (column + row) % 2 ? "#FF0000" : "#0000FF"; };
    for (int column = -20; column <= 20; ++column) {
        for (int row = -36; row <= 36; ++row)
            boxes += fmt::format(R"(<Box position="{} {} 0" size="0.2 0.2 0.2" color="{}" glow="true"/>)",
                                 column * 0.25, row * 0.25, colorAt(column, row));
    }
    Make(boxes);

    // One capture serves all the samples, since ColorAt would draw the scene again for each.
    const Bitmap picture = renderer.Capture();
    int misplaced = 0;
    for (int column = -20; column <= 20; ++column) {
        for (int row = -36; row <= 36; ++row) {
            const Bitmap::Pixel pixel = picture.At(108 + column * 5, 192 - row * 5);
            misplaced += fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b) != colorAt(column, row);
        }
    }
    EXPECT_EQ(misplaced, 0);
    // 41 columns of 73 rows are 2993 shapes, none of them left out or drawn twice.
    EXPECT_EQ(renderer.LastFrame().shapes, 41u * 73);
}

TEST_F(RendererTest, EveryKindOfPictureIsUpright) {
    // The flag as a picture taken of the model, as a drawing and as a live view of the model:
    // three paths on which the vertical direction could be turned over.
    for (const char* xml : {R"(<Image name="a" size="400 400" sprite="flag.png"/>)",
                            R"(<Image name="a" size="400 400" sprite="flag.svg"/>)",
                            R"(<ModelImage name="a" size="400 400" model="Flag" viewRotation="0 0 0"/>)"}) {
        const auto canvas = Show(xml);
        EXPECT_EQ(ColorAt(0, 100), "#FF0000") << xml;
        EXPECT_EQ(ColorAt(0, -100), "#0000FF") << xml;
        // Otherwise this canvas would stay on screen together with the next one.
        canvas->Destroy();
    }
}

TEST_F(RendererTest, AModelInAViewIsDrawnAsItIsNow) {
    const auto image = Show(R"(<ModelImage name="a" size="400 400" model="Flag" viewRotation="0 0 0"/>)")
                           ->GetComponentInChildren<ModelImage>();
    // Drawn once before the turn, so that a view which kept its first picture would fail below.
    // Half a turn about z brings the blue half to the top.
    EXPECT_EQ(ColorAt(0, 100), "#FF0000");
    image->Instance()->SetLocalRotation(Euler({0, 0, 180}));
    EXPECT_EQ(ColorAt(0, 100), "#0000FF");
}

TEST_F(RendererTest, MasksClipAndGreyDrainsColour) {
    Show(R"(<Mask name="mask" size="200 200"><Image name="a" size="600 600" color="#00FF00" grey="true"/></Mask>)");
    // Grey keeps the brightness: green weighs 0.587, and 0.587 * 255 rounds to 150, which is 96 in
    // hexadecimal.
    EXPECT_EQ(ColorAt(0, 0), "#969696");
    // The image reaches 300 units from the middle but the mask only 100, so the background shows
    // here.
    EXPECT_EQ(ColorAt(150, 0), "#FFFFFF");
}

TEST_F(RendererTest, AFullAtlasMakesRoom) {
    // Each sprite is 2000 by 2000, and its canvas is destroyed before the next is shown, so the
    // atlas may drop the old one to make room.
    for (int i = 0; i < 6; ++i) {
        const auto canvas = Show(fmt::format(R"(<Image name="a" size="9000 9000" sprite="huge{}"/>)", i));
        EXPECT_EQ(ColorAt(0, 0), "#00FF00") << i;
        canvas->Destroy();
    }
}

// Sprites are lazy, so a faulty one would else go unnoticed until a player opened its view.
TEST_F(RendererTest, EverySpriteOfTheContentCanBeDrawn) {
    std::set<std::string> sprites;
    // A lambda cannot name itself, so it is handed to itself as the first argument in order to
    // descend into the children.
    const auto collect = [&](const auto& self, const Element& element) -> void {
        for (const auto& [name, value] : element.attributes)
            for (const std::string_view word : SplitWords(value, " ,;"))
                if (word.starts_with("emoji:")) sprites.emplace(word);
        for (const Element& child : element.children) self(self, child);
    };
    for (const std::string& address : Assets::GetCatalog().Addresses()) {
        const Element declaration = *Assets::GetCatalog().Find(address);
        // These kinds are sprites under their own address. Emoji need no declaration, so they are
        // gathered from the attribute values that mention them.
        if (declaration.name == "Emoji" || declaration.name == "Svg" || declaration.name == "Picture")
            sprites.insert(address);
        collect(collect, declaration);
    }
    for (const std::string& sprite : sprites) Make(fmt::format(R"(<Decal sprite="{}"/>)", sprite));
    // Drawing is what makes the sprites; creating the decals alone would not touch them.
    renderer.Capture();
}

TEST_F(RendererTest, AnUnknownEmojiIsReportedOnce) {
    Show(R"(<Image name="a" size="400 400" sprite="emoji:x"/>)");
    EXPECT_EQ(ColorAt(0, 0), "#FFFFFF");
    // ColorAt has already captured once, so a second capture would bring a second error if the
    // failure were not remembered.
    renderer.Capture();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no emoji \"x\"")));
}

}  // namespace
}  // namespace platform
