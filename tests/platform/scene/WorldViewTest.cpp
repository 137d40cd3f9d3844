/*
 * Checks what the camera shows and what rays hit. The fixture aims a camera at the origin, builds
 * objects from short XML templates and gathers the drawn shapes of the batches into one flat list.
 * The tests change the camera, the objects or the time, then build the draw list anew and compare
 * counts, colours and places. Screen coordinates and ray casts are compared with figures that
 * follow from the geometry.
 */
#include "platform/scene/SceneDrawList.h"

#include "platform/core/Error.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Palette.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorldViewTest : public PlatformTest {
protected:
    WorldViewTest() {
        camera->Node().SetRotation(Euler({40, -135, 0}));
        // Stepping back 20 units against its own view direction keeps the origin in the middle of
        // the picture, whatever the rotation. The rotation must therefore be set first.
        camera->Node().SetPosition(camera->Node().Forward() * -20.0f);
        camera->orthographicSize = 10;
    }

    static Ref<SceneObject> Make(std::string_view xml) { return Template::FromXml(xml)->Instantiate(); }

    std::vector<ShapeInstance> Drawn() {
        list.Build(*camera, Screen::Size());
        std::vector<ShapeInstance> all;
        for (const ShapeBatch& batch : list.Batches())
            all.insert(all.end(), batch.instances.begin(), batch.instances.end());
        return all;
    }

    Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    SceneDrawList list;
};

TEST_F(WorldViewTest, ScreenPointsAgreeWithWhatIsDrawn) {
    const Vector3 point(1, 2, 4);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Vector4 clip = camera->Projection() * camera->View() * Vector4(point, 1);
        EXPECT_GT(onScreen.x, Screen::Size().x / 2) << "+Z lies to the right";
        // Dividing by w gives -1 to 1 across the screen. Adding 1 and halving makes that 0 to 1,
        // and the screen size turns it into pixels.
        EXPECT_LT(glm::distance(Vector2(onScreen), (Vector2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size()), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
    }
}

TEST_F(WorldViewTest, AWideWindowIsLetterboxed) {
    Screen::SetWindowSize(1600, 800);
    EXPECT_EQ(Screen::Size(), Vector2(450, 800));
    // The picture keeps 9:16, so a height of 800 leaves a width of 450 and bars of (1600 - 450) /
    // 2 = 575. Window y runs downwards and screen y upwards, so the lower left corner of the
    // picture is (0, 0).
    EXPECT_EQ(Screen::FromWindow(575, 800), Vector2(0, 0));
}

TEST_F(WorldViewTest, RaysHitTurnedCollidersNearestFirst) {
    Make(R"(<BoxCollider name="far" position="0 0 9"/>
            <BoxCollider name="turned" position="2 0 3" rotation="90" size="1 1 6"/>
            <BoxCollider name="beside" position="2 0 5" size="1 1 6"/>
            <BoxCollider name="behind" position="0 0 -3"/>
            <BoxCollider name="off" position="0 0 1" active="false"/>
            <BoxCollider name="masked" position="0 0 1" layer="3"/>)");
    std::vector<std::string> names;
    // The turned box is 6 long along x, from -1 to 5, so it crosses the ray, and its near face
    // lies at z = 3 - 0.5 = 2.5. Unturned, like "beside", it would span x from 1.5 to 2.5 and
    // miss. The mask leaves out layer 3.
    const auto hits = RaycastAll({Vector3(0), Forward}, 1 << DefaultLayer);
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Node().Name());
    ASSERT_THAT(names, ElementsAre("turned", "far"));
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.001f);
}

TEST_F(WorldViewTest, OnlyWhatIsOnAndInViewIsDrawn) {
    const auto model = Make(R"(<Group><Box/><Box position="50 0 -50"/></Group>
                               <Node name="hidden" active="false"><Box/></Node>
                               <Node layer="3"><Box/></Node>
                               <Node><Box size="500 1 500" position="100 0 0"/></Node>)");
    camera->cullingMask = 1 << DefaultLayer;
    // The two are the group's box at the origin and the slab, whose centre is out of view but
    // whose 500 units reach into it. The group's other box is off screen, so shapes of one
    // renderer are culled singly.
    EXPECT_EQ(Drawn().size(), 2u);
    model->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 1u);
    model->Find("hidden")->SetActive(true);
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(WorldViewTest, InstancesShareShapesButNotColours) {
    const auto shirt = Template::FromXml(R"(<Palette shirt="#FF0000" hat="#0000FF"/>
        <Node><Palette hat="#00FF00"/><Box color="@shirt"/><Box color="@hat" shade="0.2"/></Node>)");
    const auto first = shirt->Instantiate(), second = shirt->Instantiate();
    EXPECT_EQ(first->GetComponentInChildren<MeshRenderer>()->meshes,
              second->GetComponentInChildren<MeshRenderer>()->meshes);

    second->GetComponent<Palette>()->Set("shirt", Color::Rgb(0xFFFFFF));
    second->GetComponent<Palette>()->SetTint(Color::Rgb(0x0000FF));
    std::vector<PackedColor> colors;
    for (const ShapeInstance& shape : Drawn()) colors.push_back(shape.color);
    // The inner palette overrides the hat with green, and a shade of 0.2 makes that 255 * 0.2 =
    // 51. In the second instance the blue tint multiplies each colour: white becomes blue, and
    // green becomes black.
    EXPECT_THAT(colors, ElementsAre(PackedColor{255, 0, 0, 255}, PackedColor{0, 51, 0, 255},
                                    PackedColor{0, 0, 255, 255}, PackedColor{0, 0, 0, 255}));
}

TEST_F(WorldViewTest, MirroredShapesStayRightSideOut) {
    Make(R"(<Group position="1 0 0" mirror="x"><Box base="2 0 0" size="1 4 1"/></Group>)");
    std::vector<Vector2> centers;
    for (const auto& shape : Drawn()) {
        centers.emplace_back(shape.rows[0].w, shape.rows[1].w);
        // A mirrored matrix with a negative determinant would turn the triangles inside out, so it
        // must come out positive for the copy too.
        EXPECT_GT(glm::determinant(glm::mat3(Vector3(shape.rows[0]), Vector3(shape.rows[1]), Vector3(shape.rows[2]))),
                  0);
    }
    // The box stands on its base, so its centre is at half its height of 4. In x it lies at 1 + 2
    // = 3, and its mirror image at 1 - 2 = -1.
    EXPECT_THAT(centers, ElementsAre(Vector2(3, 2), Vector2(-1, 2)));
}

TEST_F(WorldViewTest, MistakesInShapesAreNamed) {
    const std::pair<std::string_view, std::string> cases[] = {
        {R"(<Box colour="#fff"/>)", "colour"},
        {R"(<Box position="0" base="0"/>)", "both"},
        {R"(<Group><Node/></Group>)", "only shapes"},
        {R"(<Decal sprite="Missing.png"/>)", "unknown address"},
    };
    for (const auto& [xml, message] : cases) EXPECT_THAT([&] { Make(xml); }, ThrowsMessage<Error>(HasSubstr(message)));
}

TEST_F(WorldViewTest, ParticlesOutliveTheirEmission) {
    const auto particles = Make(R"(<ParticleSystem burst="5" rate="10" duration="9" loop="true" lifetime="1"/>)")
                               ->GetComponent<ParticleSystem>();
    RunSeconds(0.55);
    // The burst gives 5. At 10 a second the first follows at once, so 0.55 seconds bring 6 more.
    EXPECT_EQ(particles->Particles().size(), 5u + 6);
    RunSeconds(2);
    // The burst has died after its lifetime of 1 second, and a steady rate of 10 keeps 10 alive.
    // Half of them are left half a second after Stop().
    EXPECT_EQ(particles->Particles().size(), 10u);
    particles->Stop();
    RunSeconds(0.5);
    // Called only to rebuild the list, because the particles are read from its quads and not from
    // the shapes returned.
    Drawn();
    EXPECT_EQ(list.Quads().size(), 5u);
    RunSeconds(0.6);
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace platform
