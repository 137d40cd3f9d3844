/*
 * Opens, stacks and closes views through the UI manager, with a probe view whose loading time and
 * success each test can choose. A request goes to ShowUI, which returns a serial at once; the view
 * loads over later frames, and the request is answered by either ShowComplete or ShowAborted.
 * Button presses and close requests travel from the view to the input event dispatcher, whose
 * handler acts on them. The fixture registers the handler that turns a Close event into CloseUI,
 * and without it neither the back key nor a tap beside the dialog would close a probe.
 */
#include "framework/ui/UIManager.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/UIController.h"
#include "platform/assets/Catalog.h"
#include "platform/core/Json.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ComponentClasses.h"
#include "tests/support/CanvasTest.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Ticket {
    int seat = 0;
};

// Travels with a request to steer the probe: the delay keeps the view loading, and initialises set
// to false makes its initialisation fail.
struct ProbeData : UIArgs {
    int initMilliseconds = 0;
    bool initialises = true;
};

// Does nothing on its own when pressed or asked to close. It posts events, Buy with a ticket for
// seat 7 and Close with its serial, and leaves the effect to the registered handlers.
class ProbeView : public UIController {
public:
    enum class Events { Close, Buy };

    Task<bool> OnInitNode(UIAssetBlock&) override {
        const auto data = GetUserData<ProbeData>();
        if (data) co_await Delay(data->initMilliseconds);
        // A view opened without data succeeds at once.
        co_return !data || data->initialises;
    }
    void OnClickEvent(std::string_view button) override { Route(button, {{"buy_btn", Events::Buy, Ticket{7}}}); }
    void OnCloseView() override { Post(Events::Close, Serial()); }
};

// It is an Object so that it can own the handlers registered with this, which then end together
// with the test.
class UIManagerTest : public CanvasTest, public Object {
protected:
    UIManagerTest() {
        ComponentClasses::Add<ProbeView>();
        Catalog& catalog = Assets::GetCatalog();
        catalog.AddXml(R"(<Content>
            <Piece name="Probe"><ViewRoot><ProbeView/><Dialog><PushButton name="buy_btn"/></Dialog></ViewRoot></Piece>
            <View address="Test/Low"><Probe/></View>
            <View address="Test/High" order="300"><Probe/></View>
            <View address="Test/Hud" modal="false" category="0"><Probe/></View>
            <View address="Test/Broken"><Nonsense/></View>
            <File address="Resources/UITable"/>
        </Content>)",
                       "test");
        // Missing is put in by hand, as its template address is nowhere in the catalog. The other
        // rows come from the View elements, and Broken fails later because its template holds an
        // unknown element.
        UITableConfig table{{{.UIName = "Missing", .TemplatePath = "Test/Missing", .Modal = true}}};
        for (const Element& view : catalog.Heads("View")) table.Infos.push_back(UITableInfo::Of(view));
        Assets::RegisterLoader("File", [json = ToJson(table)](auto) { return std::make_shared<TextAsset>(json); });

        // The manager makes its own canvas, so the base fixture's one is replaced and its helpers
        // look at the canvas where the views appear.
        canvas->Destroy();
        UI().CreateCanvas(SceneObject::Create("camera")->AddComponent<Camera>());
        canvas = UI().CurrentCanvas();
        Dispatcher().AddInputEvent<ProbeView>(ProbeView::Events::Close,
                                              {this, [](int serial) { UI().CloseUI(serial); }});
    }

    static UIManager& UI() { return Entry().UI(); }
    static InputEventDispatcher& Dispatcher() { return Entry().InputEventDispatcher(); }

    std::shared_ptr<UIParameter> Request(const std::string& name, std::optional<ProbeData> data = {}) {
        const auto request = UIParameter::Create(name, data ? Spawn<ProbeData>(*data) : nullptr);
        // The callbacks leave their answers in the fixture, which gives the order in which the
        // requests were settled.
        request->ShowComplete = [this, name](auto...) { answers.push_back(name + " shown"); };
        request->ShowAborted = [this, name](int) { answers.push_back(name + " aborted"); };
        return request;
    }
    int Open(const std::string& name) {
        const int serial = UI().ShowUI(Request(name));
        // Long enough for a probe without a delay to be shown and take input.
        RunSeconds(0.6);
        return serial;
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& view : UI().ShownViews()) names.push_back(view.name);
        return names;
    }
    static UIController& Top() { return *UI().ShownViews().back().controller; }
    static void Back() {
        Input::Instance().PressKey(Key::Escape);
        Input::Instance().ReleaseKey(Key::Escape);
        RunFrames(2);
    }
    static ProbeData Slow(bool initialises = true) {
        ProbeData data;
        data.initMilliseconds = 500;
        data.initialises = initialises;
        return data;
    }

    std::vector<std::string> answers;
};

TEST_F(UIManagerTest, ViewsLayerAndTheBackKeyClosesThemFromTheTop) {
    int exits = 0;
    Dispatcher().AddInputEvent<UIManager>(UIManager::Events::Escape, {this, [&] { ++exits; }});
    for (const char* name : {"High", "Hud", "Low"}) Open(name);
    // The third argument lifts this Low above High, although High has order 300.
    UI().ShowUI(UIParameter::Create("Low", nullptr, true));
    RunFrames(2);
    EXPECT_EQ(Top().GetOrder(), 5310);
    EXPECT_THAT(Shown(), ElementsAre("Hud", "Low", "High", "Low"));

    // The five presses close the upper Low, High, the lower Low and Hud; the last finds no view
    // left and raises Escape. Hud does not count as a popup, so HasPopupWindow is false while it
    // still stands.
    Back();
    Back();
    EXPECT_THAT(Shown(), ElementsAre("Hud", "Low"));
    Back();
    EXPECT_FALSE(UI().HasPopupWindow());
    Back();
    EXPECT_EQ(exits, 0);
    Back();
    EXPECT_EQ(exits, 1);
}

TEST_F(UIManagerTest, OnlyAShownViewTakesTheBackKey) {
    Open("Hud");
    const int low = Open("Low");
    // Takes 500 ms to load, so at the key press High is still loading and Low is already closing.
    // The key passes over both and reaches Hud.
    UI().ShowUI(Request("High", Slow()));
    RunFrames(2);
    UI().CloseUI(low);
    Back();
    EXPECT_THAT(Shown(), IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(Shown(), ElementsAre("High"));
}

TEST_F(UIManagerTest, SerialsAreReusedOldestFirstAndAnUnknownNameBurnsOne) {
    const int a = Open("Low"), b = Open("Low"), hud = Open("Hud");
    EXPECT_EQ(Open("Unknown"), UIManager::NoSerial);
    // Hud is refused here, so it keeps serial 3.
    EXPECT_FALSE(UI().ForceCloseUI(hud));
    EXPECT_TRUE(UI().ForceCloseUI(b));
    UI().CloseUI(a);
    UI().CloseUI(a);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The UI was not found in the UI configuration table", "The closed UI:1 does not exist"));
    // Low, Low and Hud took 1 to 3 and the unknown name used up 4. Serials 2 and 1 were given back
    // in that order and are taken again first; then the count goes on at 5. A braced list
    // evaluates its elements from left to right, which the expected order relies on.
    EXPECT_THAT((std::vector{Open("Low"), Open("Low"), Open("Low")}), ElementsAre(2, 1, 5));
}

TEST_F(UIManagerTest, AViewClosedWhileLoadingNeverShows) {
    // Closed before a frame has run, so the load is still under way. The request is answered as
    // aborted, and no inactive node may stay on the canvas.
    UI().CloseUI(UI().ShowUI(Request("Low")));
    EXPECT_FALSE(UI().HasPopupWindow());
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("Low aborted"));
    EXPECT_FALSE(canvas->GetComponentInChildren<ProbeView>(Include::Inactive));
}

TEST_F(UIManagerTest, AViewThatFailsIsDestroyedAndItsOpenerReleased) {
    // The three ways to fail are a template that does not exist, one that cannot be built, and an
    // initialisation that returns false.
    for (const auto& request : {Request("Missing"), Request("Broken"), Request("Low", Slow(false))}) {
        // Getting serial 1 in all rounds shows that the failed view before gave its serial back.
        EXPECT_EQ(UI().ShowUI(request), 1);
        RunSeconds(1);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(request->UIName + " aborted"));
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        EXPECT_FALSE(UI().HasPopupWindow());
        EXPECT_FALSE(canvas->GetComponentInChildren<ProbeView>(Include::Inactive));
    }
}

TEST_F(UIManagerTest, ATreeShowsTogetherAndClosesWithItsRoot) {
    const int root = UI().ShowUI(Request("Hud"));
    // The children ask for different loading times, and the root must wait for the slower one:
    // nothing is shown after 0.3 s, although Low alone has a delay.
    for (const auto& child : {Request("Low", Slow()), Request("High")}) {
        child->SetParent(root, "dialog.view_dialog");
        UI().ShowUI(child);
    }
    RunSeconds(0.3);
    EXPECT_THAT(answers, IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(answers, ElementsAre("Hud shown", "High shown", "Low shown"));
    // The last part of the path given to SetParent names the node under which the child hangs.
    EXPECT_EQ(Top().Node().Parent()->Name(), "view_dialog");
    UI().CloseUI(root);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(UI().HasPopupWindow());
}

TEST_F(UIManagerTest, ExitViewWaitsForTheCloseAnimation) {
    Open("Low");
    const Task<> exit = Top().ExitView();
    RunFrames(2);
    EXPECT_FALSE(exit.IsDone());
    RunSeconds(1);
    EXPECT_TRUE(exit.IsDone());
}

TEST_F(UIManagerTest, ADoubleTapActsOnce) {
    // The handler returns this task, so the Buy event goes on until the sale is completed by hand.
    const TaskSource<> sale;
    std::vector<int> seats;
    Dispatcher().AddInputEvent<ProbeView>(ProbeView::Events::Buy, {this, [&](const Ticket& ticket) {
                                                                       seats.push_back(ticket.seat);
                                                                       return sale.GetTask();
                                                                   }});
    Open("Low");
    Tap("buy_btn");
    // While the event runs, the second tap, the back key and a direct Post are all dropped, and
    // the foremost node under the button is the input mask.
    Tap("buy_btn");
    Back();
    EXPECT_FALSE(Top().Post(ProbeView::Events::Buy, Ticket{8}));
    EXPECT_THAT(seats, ElementsAre(7));
    EXPECT_EQ(EventSystem::RaycastAll(RectOf("buy_btn").Center()).front().node->Tag(), "UIInputMask");

    sale.Complete();
    // The sale's task is complete by now, so this event ends at once and leaves the input open for
    // the tap after it.
    Tap("buy_btn");
    EXPECT_THAT(seats, ElementsAre(7, 7));
    Tap(Vector2(20, 20));
    EXPECT_THAT(Shown(), IsEmpty()) << "a tap beside the dialog closes it";
}

TEST_F(UIManagerTest, AFailingHandlerEndsIdleWithTheEndCallback) {
    // Collects the start callback as an opening bracket and the end callback as a closing one, so
    // a balanced pair proves that the failure did not skip the end.
    std::string calls;
    Dispatcher().SetInputListener([&] { calls += '('; }, [&] { calls += ')'; });
    Dispatcher().SetGuideCheck([] { return true; });
    Open("Low");
    EXPECT_TRUE(Top().Post(ProbeView::Events::Close));  // without the serial that its handler takes
    EXPECT_FALSE(Dispatcher().Notthing());
    RunSeconds(0.2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("payload is missing")));
    EXPECT_TRUE(Dispatcher().Notthing());
    EXPECT_EQ(calls, "()");

    Top().Post(ProbeView::Events::Close, Top().Serial(), true);
    RunSeconds(0.2);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(calls, "()") << "a special event skips the callbacks";
}

TEST_F(UIManagerTest, AnEventHasOneHandlerForAsLongAsItsOwnerLives) {
    using enum ProbeView::Events;
    auto owner = std::make_unique<Object>();
    Dispatcher().AddInputEvent<ProbeView>(Buy, {owner.get(), [] {}});
    // The first owner is alive, so the second registration is refused with an error. Once the
    // owner is gone the event can be taken again, without being removed by hand.
    Dispatcher().AddInputEvent<ProbeView>(Buy, {this, [] {}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already been registered")));

    owner.reset();
    std::vector<bool> fitted;
    Dispatcher().AddInputEvents<ProbeView>({{Buy, {this, [&](std::optional<Ticket> t) { fitted.push_back(!!t); }}}});
    Open("Low");
    // A payload of another type reaches an optional parameter as empty instead of failing; a real
    // ticket fills it, even with its default seat.
    Top().Post(Buy, 3);
    Top().Post(Buy, Ticket{});
    EXPECT_THAT(fitted, ElementsAre(false, true));
}

}  // namespace
}  // namespace framework
