/*
 * Checks the life of scene objects: when component callbacks run, how transforms combine, what a
 * scene change keeps, and how templates become objects. One helper component writes its callbacks
 * into a shared list, whose order the tests compare. Another has bindable fields of several kinds,
 * which the template tests fill from XML or leave wrong on purpose. Templates that are loaded by
 * address are added to the catalog first.
 */
#include "platform/scene/Scene.h"

#include "platform/assets/Catalog.h"
#include "platform/scene/ComponentClasses.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : Component {
    explicit Diary(std::vector<std::string>* pages) : lines(*pages) {}
    void Awake() override { lines.push_back("awake"); }
    void OnEnable() override { lines.push_back("enable"); }
    void Start() override { lines.push_back("start"); }
    void Update() override { lines.push_back("update"); }
    void OnDisable() override { lines.push_back("disable"); }
    void OnDestroy() override { lines.push_back("destroy"); }

    // Destroy() does not cut the running step short: the line after it is still written through
    // this component, which must therefore stay valid until the next co_await. That wait is never
    // resumed, so "resumed" must not appear.
    Task<> DestroySelf() {
        co_await NextFrame();
        Node().Destroy();
        lines.push_back("still here");
        co_await NextFrame();
        lines.push_back("resumed");
    }

    std::vector<std::string>& lines;
};

// DESCRIBE lists the fields that a template may set. A Ref that finds no node is an error, while
// an OptionalRef stays empty. A field without an attribute is looked up by its name, so _frontDoor
// finds the node "front_door".
struct Cage : Component {
    int size = 0;
    Ref<SceneObject> _frontDoor;
    OptionalRef<Cage> neighbour;
    std::vector<Ref<SceneObject>> bowls;
    Asset<Template> toy;
    DESCRIBE(Cage, (), size, _frontDoor, neighbour, bowls, toy)
};

struct SceneTest : PlatformTest {
    SceneTest() { ComponentClasses::Add<Cage>(); }
    static void Declare(const std::string& xml) {
        Assets::GetCatalog().AddXml("<Content>" + xml + "</Content>", "t.xml");
    }

    // Static, so that it outlives the fixture and a Diary destroyed after its test would still
    // have a list to write to. The entries would carry over to the next test, hence the clearing
    // in SetUp.
    static inline std::vector<std::string> lines;
    void SetUp() override { lines.clear(); }
};

TEST_F(SceneTest, CallbacksFollowTheActiveState) {
    const auto parent = SceneObject::Create("parent");
    SceneObject::Create("child", parent)->AddComponent<Diary>(&lines);
    RunFrames();
    parent->SetActive(false);
    RunFrames();
    parent->Destroy();
    // There is one "update" for two frames because the parent was inactive in the second.
    // Destroying an inactive object adds no second "disable", and "destroy" is written inside the
    // call, without waiting for a frame.
    EXPECT_THAT(lines, ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
}

TEST_F(SceneTest, ComponentMayDestroyItselfInsideItsCoroutine) {
    const auto parent = SceneObject::Create("parent");
    const auto diary = SceneObject::Create("child", parent)->AddComponent<Diary>(&lines);
    diary->DestroySelf().Detach();
    RunFrames(3);
    EXPECT_EQ(lines.back(), "still here");
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_THROW(diary->Node(), Error);
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
    const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    parent->SetPositionAndRotation({10, 0, 0}, Euler({0, 90, 0}));
    parent->SetLocalScale(Vector3(2));
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // then moved by 10 along x, which gives 12.
    EXPECT_LT(glm::distance(child->Position(), Vector3(12, 0, 0)), 1e-4f);
    child->SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({40, -135, 10})), Vector3(40, -135, 10)), 1e-2f);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyPersistentObjects) {
    Declare(R"(<Template address="Scenes/Yard"><Node name="gate" tag="Door"/><Node name="tree"/></Template>)");
    const auto kept = SceneObject::Create("kept"), dropped = SceneObject::Create("dropped");
    kept->MakePersistent();
    Scene::Load("Yard");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scene::FindWithTag("Door"), Scene::Find("Yard/gate"));
    EXPECT_TRUE(Scene::Find("gate"));
}

TEST_F(SceneTest, TemplatesExpandPiecesAndBindFields) {
    Declare(R"(
        <Let testGap="1.5"/>
        <Piece name="TestShelf" count="2">
          <Node>
            <Repeat count="${count}"><Node name="bowl${i + 1}" position="${i * testGap} 0 0" if="i != 1"/></Repeat>
            <Slot/>
          </Node>
        </Piece>
        <Folder path="Test">
          <Template address="Cage.prefab">
            <Cage size="${max(2, 1) * 3}" bowls="shelf/*"/>
            <TestShelf name="shelf" count="3"><Node name="front_door"/></TestShelf>
            <Template name="toy"/>
          </Template>
        </Folder>)");
    const auto cage = Assets::Load<Template>("Test/Cage.prefab")->Instantiate<Cage>();
    EXPECT_EQ(cage->size, 6);
    EXPECT_EQ(cage->_frontDoor->Path(), "Cage/shelf/front_door");
    ASSERT_EQ(cage->bowls.size(), 3u);
    EXPECT_EQ(cage->bowls[1]->Name(), "bowl3");
    EXPECT_EQ(cage->bowls[1]->Position().x, 3);
    EXPECT_FALSE(cage->neighbour);
    EXPECT_EQ(cage->toy->Instantiate()->Name(), "toy");
}

TEST_F(SceneTest, MistakesInTemplatesNameTheirLineAndLeaveNothingBehind) {
    // The leading line breaks push an element down, so that "text:2" and "text:3" prove that lines
    // are counted.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Cage bowls=''/>", "text:2: <Cage> _frontDoor: not bound"},
        {"<Cage size='big'/>", "size: \"big\" is not a whole number"},
        {"<Cage sise='1'/>", "has no field \"sise\""},
        {"<Node colour='red'/>", "has no attribute \"colour\""},
        {"<Cage frontDoor='.' bowls='' toy='nowhere'/>", "Unknown address \"nowhere\""},
        {"\n\n<Hutch/>", "text:3: <Hutch> is not a known component"},
        {"<Node name='${1 +}'/>", "a value is missing"},
        {"\n<Node>", "text:2:"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Template::FromXml(xml)->Instantiate(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace platform
