// The tool against a small scene of its own: a dog walks round a crate, under a dialog with a list.
#include "tools/playtest/Playtest.h"

#include <sstream>

#include "framework/assets/AssetManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Catalog.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Script.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The blocked square in the mesh matches the crate's 2 by 2 base, and the dog starts to its left.
// The curtain shares the hidden button's anchor, is larger and comes later, so it covers the
// button. Twenty rows are more than the dialog can show, which leaves the later ones to be
// scrolled to.
constexpr const char* Yard = R"(<Content>
  <NavMesh address="Yard/mesh"><Walkable rect="-5 -5 5 5"/><Blocked rect="-1 -1 1 1"/></NavMesh>
  <Template address="Scenes/Yard">
    <NavSurface mesh="Yard/mesh"/>
    <Camera name="camera" position="10 14.5 10" rotation="40 -135 0" orthographicSize="8"/>
    <Box base="0 -0.1 0" size="10 0.1 10" color="#F5E9D3" checker="#EBDCC0" tile="1"/>
    <Box base="0 0 0" size="2 1 2" color="#B98A5E"/>
    <Node name="dog" position="-3 0 0"><NavAgent/><Capsule base="0 0 0" size="0.6 1 0.6" color="#F0C470"/></Node>
    <Node name="Kennel">
      <Canvas/>
      <EventSystem/>
      <Card name="dialog" size="940 800" anchor="top" margin="40">
        <Column padding="40" spacing="20"/>
        <Label text="Pets Питомцы ペット"/>
        <ScrollList content="content">
          <Repeat count="20" from="1" var="n">
            <Card name="row" size="* 130"><Button name="pick" size="400 110"><Label text="Pet ${n}."/></Button></Card>
          </Repeat>
        </ScrollList>
      </Card>
      <Button name="hidden" size="200 200" anchor="bottom"/>
      <Image name="curtain" size="300 300" anchor="bottom"/>
    </Node>
  </Template>
</Content>)";

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() {
        // Set in the constructor because GameTest::SetUp, which runs after it, starts the game.
        game.options.scene = "Yard";
        AddYard();
    }

    void AddYard() {
        game.BeforeLaunch([] { Assets::GetCatalog().AddXml(Yard, "yard.xml"); });
    }

    // Queues the yard again, so that a launch made on behalf of the script would find it too. The
    // name test.play is what error messages cite.
    std::string Run(const std::string& text) {
        AddYard();
        std::istringstream script(text);
        std::ostringstream output;
        RunScript(game, script, "test.play", output);
        return output.str();
    }
};

TEST_F(PlaytestTest, TapsScrollToTheirTargetAndShotsFollowTheScene) {
    const Ref<SceneObject> dog = Scene::Find("dog");
    std::vector<int> picked;
    // Each handler copies its own number, 1 to 20, while picked and dog are shared by reference.
    // Every pick sends the dog to the far side of the crate.
    for (int row = 0; const Ref<Button>& button : Scene::Find("content")->GetComponentsInChildren<Button>()) {
        button->Clicked.Add([&, number = ++row] {
            picked.push_back(number);
            dog->GetComponent<NavAgent>()->SetDestination({3, 0, 0});
        });
    }
    game.options.shotFolder = game.DataFolder();
    game.Shot("before.png");

    // Shows that row 18 is out of sight at first, so the tap on it has to scroll down, and the tap
    // on Pet 2 back up. The two taps also try both ways to name a target: by index and by text
    // within a view.
    EXPECT_FALSE(game.HasText("Pet 18."));
    game.Tap("row[18]/pick");
    game.Tap("Kennel/text:Pet 2.");
    EXPECT_THAT(picked, ElementsAre(18, 2));
    // The straight way from x -3 to 3 runs through the blocked square, which spans z -1 to 1.
    // Going beyond 1 on either side therefore proves a detour, and the next line proves the
    // arrival.
    EXPECT_TRUE(game.RunUntil([&] { return std::abs(dog->Position().z) > 1; }));
    EXPECT_TRUE(game.RunUntil([&] { return dog->Position().x > 2.9f; }));

    game.Shot("after.png");
    // Compares the raw bytes of the two pictures, between which the dog has crossed the yard.
    EXPECT_NE(ReadFile(game.DataFolder() / "before.png"), ReadFile(game.DataFolder() / "after.png"));
}

TEST_F(PlaytestTest, UiListsOnlyWhatIsVisible) {
    // The comment and the empty line must be skipped without output, so the result begins directly
    // with the JSON of the ui command.
    EXPECT_THAT(Run("# comment\n\nexpect view Kennel\nexpect text \"ペット\"\nui"),
                AllOf(testing::StartsWith(R"({"views":[{"name":"Kennel","texts":["Pets Питомцы ペット","Pet 1.",)"),
                      Not(HasSubstr("Pet 18."))));
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndItsReason) {
    // The first entry spells out std::pair to give the list its element type; the others are bare
    // braces. The list stops at 20 rows, so row[21] finds nothing.
    for (const auto& [command, reason] : {std::pair{"tap hidden", "curtain"},
                                          {"tap row[21]", "no active"},
                                          {"expect no-view Kennel", "Kennel: buttons [pick"},
                                          {"wait soon", "not a number"},
                                          {"wait -1", "length of time"},
                                          {"back now", "Too many"},
                                          {"record Nothing", "no record class"},
                                          {"dance", "no such command"}}) {
        EXPECT_THAT([&] { Run(fmt::format("wait 1\n{}", command)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("test.play: line 2"), HasSubstr(reason))));
    }
}

TEST_F(PlaytestTest, ErrorLinesFailUnlessExpected) {
    Log::Error("boom");
    EXPECT_THAT([&] { game.Wait(1); }, ThrowsMessage<Error>(HasSubstr("boom")));

    // An expected text need only be part of the line: "boom" covers "boom again". The other
    // expectation is never met, and that is reported only by Finish. TearDown calls Finish once
    // more afterwards, which must then go through.
    game.ExpectError("boom");
    game.ExpectError("never");
    Log::Error("boom again");
    game.Wait(1);
    EXPECT_THAT([&] { game.Finish(); }, ThrowsMessage<Error>(HasSubstr("never")));
}

TEST_F(PlaytestTest, AMissingAssetOrAnyOtherFaultFailsTheRun) {
    // Three routes for a fault: a load whose task is detached, so that nobody waits for its
    // failure, an exception thrown inside Guard, and a log line of level Assert.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[] { framework::AssetManager::Loader().LoadAssetAsync<TextAsset>("Sprites/nowhere.png").Detach(); },
         "nowhere.png"},
        {[] { Guard([] { throw Error("thrown"); }); }, "thrown"},
        {[] { Log::Write(LogLevel::Assert, "asserted"); }, "asserted"},
    };
    for (const auto& [fault, reason] : faults) {
        // Called outside the matcher, so the fault itself must return normally; the error has to
        // surface in the Wait that follows.
        fault();
        EXPECT_THAT([&] { game.Wait(1); }, ThrowsMessage<Error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace playtest
