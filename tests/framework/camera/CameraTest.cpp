/*
 * Tests the camera stack and the controller that moves one camera by touch, locks and shots. The
 * fixture puts the world camera at height 15 over the ground plane y = 0, with a UI button at the
 * centre of the screen. A test sends pointer input or calls the controller, lets time run until
 * the movement has ended and then compares position and orthographic size. The cameras are members
 * and so exist before the constructor body adds the controller to one of them.
 */
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/input/InputEventDispatcher.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/Input.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::ElementsAre;

class CameraTest : public PlatformTest {
protected:
    static constexpr float HalfGround = 50;

    CameraTest() {
        world->Node().SetRotation(Euler({40, -135, 0}));
        controller = world->Node().AddComponent<CameraController>();
        controller->MoveCameraTo({12, 15, 12});
        // The size starts at 15 and may not exceed 20; the zoom tests rely on both numbers.
        controller->SetViewDistance(8, 15, 20);
        // The boundary takes a centre and a full size, so the ground reaches from -50 to 50 on x
        // and z.
        controller->SetBoundary(Vector3(0), {2 * HalfGround, 0, 2 * HalfGround});
        Template::FromXml(
            R"(<EventSystem/><Canvas name="ui" layer="UI"><Image name="button" size="100 100"/></Canvas>)")
            ->Instantiate();
        RunFrames();
    }

    // Moves the pointer in ten steps of one frame each, so the controller sees a path and not one
    // jump. From 100 to 200 that is 10 pixels a frame. The last step already reaches the end
    // point, so the release adds no movement.
    static void Drag(Vector2 from, Vector2 to) {
        Input::Instance().PointerDown(from);
        RunFrames(2);
        for (int step = 1; step <= 10; ++step) {
            Input::Instance().PointerMove(Lerp(from, to, step / 10.0f));
            RunFrames();
        }
        Input::Instance().PointerUp(to);
        RunFrames(2);
    }
    static void Pinch(float pixels) {
        Input::Instance().Pinch({100, 100}, pixels);
        // Gives the zoom time to settle before its size is compared.
        RunSeconds(1.5);
    }
    // Exact comparison is enough here, because an ignored drag must leave the position untouched.
    bool DragMoves(Vector2 from = {100, 100}) {
        const Vector3 before = world->Node().Position();
        Drag(from, from + Vector2(100, 0));
        return world->Node().Position() != before;
    }
    // Finds where the ray meets y = 0 by solving origin.y + t * direction.y = 0. From height 15
    // with direction.y = -0.5, t is 30. A level ray has no solution.
    Vector3 GroundAt(Vector2 point) const {
        const Ray ray = world->ScreenPointToRay(point);
        return ray.At(-ray.origin.y / ray.direction.y);
    }

    Ref<CameraManager> cameras = SceneObject::Create("cameras")->AddComponent<CameraManager>();
    Ref<Camera> ui = cameras->CreateUICamera(true);
    Ref<Camera> world = cameras->AddCamera("world", true);
    Ref<CameraController> controller;
};

TEST_F(CameraTest, TheStackFollowsAddsAndRemovals) {
    const Ref<Camera> below = cameras->AddCamera("below", false);
    EXPECT_EQ(cameras->MinCameraDepth(), -2);
    // The list runs from the lowest camera to the highest, with the UI on top.
    EXPECT_THAT(Camera::All(), ElementsAre(below, world, ui));

    cameras->RemoveCamera(below);
    // Removal by reference takes the camera off the stack but leaves it alive; removal by name,
    // below, destroys it.
    EXPECT_TRUE(below);
    EXPECT_THAT(Camera::All(), ElementsAre(world, ui));

    cameras->RemoveCamera("world");
    EXPECT_FALSE(world);
    EXPECT_THAT(Camera::All(), ElementsAre(ui));
}

TEST_F(CameraTest, MisuseIsLoggedAndChangesNothing) {
    EXPECT_FALSE(cameras->CreateUICamera(true));
    cameras->RemoveCamera("UICamera");
    cameras->RemoveCamera("other");
    EXPECT_THAT(TakeErrors(), ElementsAre("UI camera already exists, cannot be added repeatedly!",
                                          "Remove camera failed! The ui camera cannot be removed!",
                                          "Remove camera failed! the camera other is not found!"));
    EXPECT_THAT(Camera::All(), ElementsAre(world, ui));
}

TEST_F(CameraTest, TheGroundFollowsTheFingerAndGlidesToRest) {
    const Vector3 grabbed = GroundAt({100, 100});
    Drag({100, 100}, {100, 200});
    const float lifted = world->WorldToScreenPoint(grabbed).y;
    // The point was grabbed at height 100 and has followed the finger most of the way to 200; the
    // glide then carries it on.
    EXPECT_GT(lifted, 140);
    RunSeconds(4);
    EXPECT_GT(world->WorldToScreenPoint(grabbed).y, lifted + 20);
    const Vector3 resting = world->Node().Position();
    // Dragging shifts the camera sideways and keeps its height.
    EXPECT_NEAR(resting.y, 15, 0.001f);
    RunSeconds(1);
    EXPECT_EQ(world->Node().Position(), resting);
}

TEST_F(CameraTest, TheViewStaysInsideTheBoundary) {
    for (const Vector2& to : {Vector2(500, 100), Vector2(100, 900), Vector2(-400, -700)}) {
        // Eight drags push much further than the ground allows, so the boundary is what stops the
        // camera.
        for (int i = 0; i < 8; ++i) Drag({100, 100}, to);
        RunSeconds(4);
        float furthest = 0;
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
            // The boundary is centred on zero, so absolute values turn its four sides into one
            // limit. The furthest corner must lie on that limit, neither beyond it nor short of
            // it.
            const Vector3 ground = glm::abs(GroundAt(corner * Screen::Size()));
            furthest = std::max({furthest, ground.x, ground.z});
        }
        EXPECT_NEAR(furthest, HalfGround, 0.1f);
    }
}

TEST_F(CameraTest, GesturesAreIgnoredOnTheUIAndInTheTutorial) {
    // This drag starts on the button in the middle of the screen.
    EXPECT_FALSE(DragMoves(Screen::Size() / 2.0f));
    Entry().InputEventDispatcher().SetGuideCheck([] { return true; });
    EXPECT_FALSE(DragMoves());
    Pinch(300);
    EXPECT_EQ(world->orthographicSize, 15);
}

TEST_F(CameraTest, PinchingZoomsWithinTheLimits) {
    // 300 pixels take the size from 15 to 12, or 0.01 a pixel. At that rate -5000 would lead to
    // 62, so the limit of 20 has to step in.
    Pinch(300);
    EXPECT_NEAR(world->orthographicSize, 12, 0.01f);
    Pinch(-5000);
    EXPECT_EQ(world->orthographicSize, 20);
}

TEST_F(CameraTest, ALockHoldsUntilCancelledAndGivesTheZoomBack) {
    // With game time stopped, the lock must still finish its movement.
    Clock::SetTimeScale(0);
    controller->LockCamera({1, 15, 2}, 9);
    // A second lock is ignored while the first holds, so the size becomes 9 and not 11.
    controller->LockCamera({7, 15, 7}, 11);
    RunSeconds(0.6);
    EXPECT_EQ(world->orthographicSize, 9);
    EXPECT_FALSE(DragMoves());

    controller->CancelLock();
    RunSeconds(0.6);
    // Cancelling gives back the size from before the lock but leaves the camera where it is.
    EXPECT_EQ(world->Node().Position(), Vector3(1, 15, 2));
    EXPECT_EQ(world->orthographicSize, 15);
    EXPECT_TRUE(DragMoves());
}

TEST_F(CameraTest, AShotCentresItsPointAndUnlocks) {
    // A shot takes the ground point to be centred, whereas LockCamera takes the position of the
    // camera itself.
    controller->SwitchShots({5, 0, -7}, 10);
    RunSeconds(0.6);
    EXPECT_LT(glm::distance(GroundAt(Screen::Size() / 2.0f), Vector3(5, 0, -7)), 0.01f);
    EXPECT_TRUE(DragMoves());
}

TEST_F(CameraTest, ALockDuringAShotEndsTheShotAndHolds) {
    controller->SwitchShots({5, 0, -7}, 10);
    RunSeconds(0.1);
    // The lock arrives while the shot is still moving. It has to remember 10, the size the shot
    // was heading for, and not the one reached halfway.
    controller->LockCamera({1, 15, 2}, 9);
    RunSeconds(0.6);
    EXPECT_EQ(world->Node().Position(), Vector3(1, 15, 2));
    EXPECT_EQ(world->orthographicSize, 9);
    EXPECT_FALSE(DragMoves());

    controller->CancelLock();
    RunSeconds(0.6);
    EXPECT_EQ(world->orthographicSize, 10) << "the zoom goes back to where the shot ended";
}

TEST_F(CameraTest, AZoomEndsAShotsLockButNotARealOne) {
    controller->SwitchShots({5, 0, -7}, 10);
    RunSeconds(0.1);
    // 30 is cut down to the limit of 20, and dragging works again afterwards.
    controller->ScaleCamera(30);
    RunSeconds(0.6);
    EXPECT_EQ(world->orthographicSize, 20);
    EXPECT_TRUE(DragMoves());

    controller->LockCamera({1, 15, 2}, 9);
    // A real lock refuses the zoom: the call returns 20, the size from before the lock, and
    // dragging stays blocked.
    EXPECT_EQ(controller->ScaleCamera(10), 20);
    RunSeconds(0.6);
    EXPECT_FALSE(DragMoves());
}

}  // namespace
}  // namespace framework
