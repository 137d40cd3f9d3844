// The whole platform in one scene: a dog walks round a crate, under a dialog with a list in three scripts.
#include <cstdlib>

#include "platform/assets/Catalog.h"
#include "platform/core/Clock.h"
#include "platform/desktop/MainLoop.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"

namespace platform {
namespace {

constexpr const char* Markup = R"(<Content>
  <NavMesh address="Showcase/Yard" agentRadius="0.5"><Walkable rect="-5 -5 5 5"/><Blocked rect="-1 -1 1 1"/></NavMesh>
  <Template address="Scenes/Showcase">
    <Showcase/>
    <NavSurface mesh="Showcase/Yard"/>
    <Camera name="camera" position="14 9 14" rotation="40 -135 0" orthographicSize="11"/>
    <Box base="0 -0.2 0" size="10 0.2 10" color="#FDE9F0" checker="#FBD5E2"/>
    <Box base="0 0 0" size="2 1.2 2" color="#C98F56" round="0.1"/>
    <NavAgent name="dog" position="3 0 -3">
      <Node name="figure" scale="2"><Palette gold="#E0A050" ink="#3A3F58"/><DogFigure/></Node>
      <WorldCanvas position="0 3.8 0"><SpeechBubble><Icon sprite="emoji:🦴" size="72"/></SpeechBubble></WorldCanvas>
    </NavAgent>
    <Canvas name="ui">
      <EventSystem/>
      <Sheet title="Walkies" height="900" close="" dim="0">
        <Label name="status" text="Sit. Сидеть. おすわり。"/>
        <ScrollList><Repeat count="9" var="i">
          <Card size="* 160">
            <Row padding="20 10 24 18" spacing="20"/>
            <IconTile sprite="emoji:${pick(i, '🎾 🦴 🐾')}" size="116"/>
            <Label text="${pick(i, 'Fetch! Апорт! 取ってこい！')}" align="left"/>
            <PushButton name="go${i}" text="${i + 1}" size="200 110"/>
          </Card>
        </Repeat></ScrollList>
      </Sheet>
    </Canvas>
  </Template></Content>)";

constexpr Vector3 BehindTheCrate{-3, 0, 3};

class Showcase : public Component {
public:
    static void Register() {
        ComponentClasses::Add<Showcase>();
        Assets::GetCatalog().AddXml(Markup, "showcase");
    }

    bool HasArrived() const { return glm::distance(dog->Node().Position(), BehindTheCrate) < 0.2f; }

    Ref<NavAgent> dog;
    Ref<Text> status;
    DESCRIBE(Showcase, (), dog, status)

protected:
    void Awake() override {
        for (const Ref<Button>& button : Node().GetComponentsInChildren<Button>()) {
            button->Clicked.Add({this, [this, name = button->Node().Name()] {
                                     status->SetText("Good dog: " + name);
                                     dog->SetDestination(BehindTheCrate);
                                 }});
        }
    }
};

TEST(ShowcaseTest, TapFarDownTheListSendsTheDogRoundTheCrate) {
    playtest::Playtest game({.shotFolder = testing::TempDir(), .scene = "Showcase"});
    game.BeforeLaunch(&Showcase::Register);
    game.Launch();
    game.ExpectText("おすわり");
    game.Tap("go7");
    game.ExpectText("Good dog: go7");
    game.Wait(0.8);
    game.Shot("showcase.png");

    const Ref<Showcase> showcase = Scene::FindComponent<Showcase>();
    EXPECT_GT(showcase->dog->Corners().size(), 2u);
    EXPECT_TRUE(game.RunUntil([&] { return showcase->HasArrived(); }));
    game.Finish();
}

// It moves the mouse of whatever display it is given, so CTest runs it alone on a virtual one of its own (see
// CMakeLists.txt); by hand: xvfb-run -a -s "-screen 0 540x960x24" with --gtest_also_run_disabled_tests.
TEST(ShowcaseTest, DISABLED_RealMouseInARealWindow) {
    const playtest::TemporaryFolder data;
    app::Session session({.dataFolder = data.Path()});
    Showcase::Register();
    Window window(WindowSize{});
    session.Start("Showcase");
    const Ref<Showcase> showcase = Scene::FindComponent<Showcase>();
    Application::Subscribe(FramePhase::EndOfFrame, [&] {
        if (showcase->HasArrived() || Clock::Time() > 15) Application::Quit();
    });

    // To the first row's button, a turn of the wheel that brings a later one there, and a click.
    ASSERT_EQ(std::system("xdotool sleep 1 mousemove 460 640 click --repeat 4 5 sleep 2 click 1 &"), 0);
    RunMainLoop(window);
    EXPECT_TRUE(showcase->HasArrived());
    EXPECT_NE(showcase->status->GetText(), "Good dog: go0");
}

}  // namespace
}  // namespace platform
