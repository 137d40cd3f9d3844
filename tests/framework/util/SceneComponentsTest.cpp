/*
 * Tries three scene components on a live canvas or scene. Instantiating or adding the component is
 * what sets it to work, and the tests then look at the tween, the canvas width or a rendered
 * pixel.
 */
#include "framework/util/SceneComponents.h"

#include "platform/animation/Tween.h"
#include "platform/assets/Catalog.h"
#include "platform/desktop/Bitmap.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/Renderer.h"
#include "platform/scene/Scene.h"
#include "tests/support/CanvasTest.h"

namespace framework {
namespace {

using SceneComponentsTest = CanvasTest;

TEST_F(SceneComponentsTest, SceneCleanKillsTweensAndGoesToTheLaunchScene) {
    Assets::GetCatalog().AddXml(R"(<Content><Template address="Scenes/Lacnch"/></Content>)", "test");
    const Tween tween(nullptr);
    Template::FromXml("<SceneClean/>")->Instantiate();
    // The tween is dead at once, while the scene change needs the frames that follow.
    EXPECT_FALSE(tween.IsActive());
    RunFrames(2);
    EXPECT_EQ(Scene::ActiveName(), "Lacnch");
}

TEST_F(SceneComponentsTest, ScreenAdapterMatchesTheWidthOfAPortraitScreen) {
    Screen::SetWindowSize(600, 960);
    canvas->AddComponent<ScreenAdapter>();
    RunFrames(3);
    // The 600 pixels of width count as 1080 canvas units, whatever the height is.
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->Width(), 1080, 0.01);
}

TEST_F(SceneComponentsTest, ToneMappingLiftsMiddleGrey) {
    Screen::SetWindowSize(54, 96);
    Template::FromXml(R"(<Camera backgroundColor="#808080"/><ACES material="Materials/ACES"/>)")->Instantiate();
    const OffscreenContext context;
    Renderer renderer;
    // Untouched, #808080 would read 128. The second frame must match the first, so the effect does
    // not feed on its own output.
    for (int frame = 0; frame < 2; ++frame) EXPECT_NEAR(renderer.Capture().At(10, 10).r, 153, 2);
}

}  // namespace
}  // namespace framework
