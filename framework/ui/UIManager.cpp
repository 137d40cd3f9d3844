/*
 * Turns requests for named views into shown views and takes them down again. ShowUI registers a
 * handle and starts loading its template; when that arrives, ActivateIfLoaded waits for the rest
 * of the tree, InitNode builds parents before children, and CompleteTree shows the result. Close,
 * GiveUp and CompleteTree remove views through Destroy, which also frees the registry slot and the
 * serial. Awake has to fill the table before a view is requested, and CreateCanvas has to run
 * before a root view is built.
 */
#include "framework/ui/UIManager.h"

#include <ranges>

#include "framework/input/InputEventDispatcher.h"
#include "framework/log/GameLog.h"
#include "framework/ui/UIController.h"
#include "framework/util/FrameworkConst.h"
#include "platform/core/Json.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace framework {
namespace {

constexpr int AutoOrderStep = 10;
constexpr std::string_view NeverForceClosed = "PrivacyConfirmView";

}  // namespace

// The record of one opened view.
struct UIManager::UIHandle {
    // A view moves through these from left to right and can jump to Destroyed from each of the
    // others. The stage decides whether a tree may start, whether Close acts at once and whether
    // Destroy has work left.
    enum class Stage { Loading, Loaded, Initialising, Shown, Destroyed };

    int serial = 0;
    // Points into _table.Infos, so that vector must not change while handles exist.
    const UITableInfo* row = nullptr;
    int orderLayer = 0;
    // Dropped once it has been answered.
    std::optional<UIParameter> request;
    // Weak, because the parent owns its children through the list below; two strong links would
    // keep both alive for good.
    std::weak_ptr<UIHandle> parent;
    std::vector<Handle> children;

    Stage stage = Stage::Loading;
    // Closed before it was shown: it goes when its tree completes.
    bool removeDirty = false;
    // Set only once a template is accepted, which tells Destroy that it has an asset to unload.
    Asset<Template> asset;
    Ref<SceneObject> viewObject;
    Ref<UIController> controller;
};

void UIManager::Awake() { FromJson(Assets::LoadResource<TextAsset>("UITable")->text, _table); }

void UIManager::CreateCanvas(Ref<Camera> uiCamera) {
    const Ref<SceneObject> root = Assets::LoadResource<Template>("UIRoot")->Instantiate();
    const Ref<Canvas> canvas = root->GetComponentInChildren<Canvas>();
    canvas->SetCamera(std::move(uiCamera));
    _canvas = &canvas->Node();
    _eventSystem = &root->GetComponentInChildren<EventSystem>()->Node();
}

// The escape target takes the key when there is one; otherwise the event goes out for other
// listeners.
void UIManager::Update() {
    if (!Input::Instance().KeyUp(Key::Escape)) return;
    if (_escapeTarget && _escapeTarget->controller) return _escapeTarget->controller->OnEscape();
    Entry().InputEventDispatcher().FireInputEvent(*this, Events::Escape);
}

int UIManager::ShowUI(const std::shared_ptr<UIParameter>& parameter) {
    const int serial = _serials.GenerateId();
    // A parent that is gone or already closing counts as none, so the view then opens directly
    // under the canvas.
    const Handle parent = parameter->ParentSerial != 0 ? Lookup(parameter->ParentSerial) : nullptr;
    const auto row = std::ranges::find(_table.Infos, parameter->UIName, &UITableInfo::UIName);
    if (row == _table.Infos.end()) {
        GameLog::Error("The UI was not found in the UI configuration table");
        GameLog::Warning("There is no <View> named \"{0}\"", parameter->UIName);
        return NoSerial;
    }

    // A row with order 100 in category 1 gets 100 + 1 * 5000 = 5100. If the request asks for
    // automatic order and the highest popup is at 5100, the view gets 5110 instead, whatever its
    // row says. Popups that are still loading count too.
    int orderLayer = row->OrderLayer + row->LayerCategory * FrameworkConst::LayerCategoryValue;
    if (parameter->AutoOrderLayer && !_modals.empty()) {
        orderLayer = std::ranges::max(_modals, {}, &UIHandle::orderLayer)->orderLayer + AutoOrderStep;
    }
    const Handle handle = Spawn<UIHandle>(UIHandle{serial, &*row, orderLayer, *parameter, parent});
    // Must come before the load starts: a failed load ends in Destroy, which expects to find the
    // handle in the registry.
    Register(handle);
    if (parent) parent->children.push_back(handle);
    if (row->Modal) _modals.push_back(handle);

    // Both callbacks hold the handle, so it outlives a removal that happens while the load is
    // still running.
    const auto arrived = [this, handle](auto&, const Asset<AssetBase>& asset, auto&) {
        OnTemplateArrived(handle, asset);
    };
    const auto failed = [this, handle](auto&, auto&) { GiveUp(handle); };
    AssetManager::Loader().LoadAssetAsync(row->TemplatePath,
                                          LoadAssetCallbacks::Create({this, arrived}, {this, failed}));
    return serial;
}

void UIManager::CloseUI(int serial) {
    if (const Handle handle = RegisteredOrComplain(serial)) Close(handle);
}

bool UIManager::ForceCloseUI(int serial) {
    const Handle handle = RegisteredOrComplain(serial);
    // A popup that is still loading passes this test as well; Close then only marks it, and the
    // answer is true all the same.
    if (!handle || !handle->row->Modal || handle->row->UIName == NeverForceClosed) return false;
    Close(handle);
    return true;
}

std::vector<UIManager::ShownView> UIManager::ShownViews() const {
    std::vector<Handle> shown;
    // Freed slots of the registry are null, hence the test of the handle itself.
    std::ranges::copy_if(_registry, std::back_inserter(shown), [](const Handle& handle) {
        return handle && handle->stage == UIHandle::Stage::Shown && handle->controller;
    });
    // Views of equal order are ranked by their place among their siblings.
    std::ranges::sort(shown, {}, [](const Handle& handle) {
        return std::pair(handle->controller->GetOrder(), handle->viewObject->SiblingIndex());
    });
    std::vector<ShownView> views;
    for (const Handle& handle : shown) views.push_back({handle->row->UIName, handle->controller});
    return views;
}

UIManager::Handle UIManager::Registered(int serial) const {
    const auto found =
        std::ranges::find_if(_registry, [=](const Handle& each) { return each && each->serial == serial; });
    return found == _registry.end() ? nullptr : *found;
}

UIManager::Handle UIManager::RegisteredOrComplain(int serial) const {
    Handle handle = Registered(serial);
    if (!handle) GameLog::Error("The closed UI:{0} does not exist", serial);
    return handle;
}

// Unlike Registered, this hides a view that is marked for removal, so that no new child joins a
// closing tree.
UIManager::Handle UIManager::Lookup(int serial) const {
    if (serial < 1) GameLog::Error("serial is valid");
    Handle handle = Registered(serial);
    return handle && !handle->removeDirty ? handle : nullptr;
}

// If slot 2 was freed and then slot 5, the next view goes into 5 and the one after it into 2.
void UIManager::Register(const Handle& handle) {
    if (_gaps.empty()) return _registry.push_back(handle);
    _registry[_gaps.back()] = handle;
    _gaps.pop_back();
}

void UIManager::OnTemplateArrived(const Handle& handle, const Asset<AssetBase>& asset) {
    const auto loaded = std::dynamic_pointer_cast<const Template>(asset);
    if (loaded && handle->stage == UIHandle::Stage::Loading) {
        handle->asset = loaded;
        handle->stage = UIHandle::Stage::Loaded;
        return ActivateIfLoaded(handle);
    }
    if (!loaded) GameLog::Error("Init UI failed! The template is invalid. {0}", handle->row->TemplatePath);
    // Destroy unloads only what handle->asset holds. An asset of the wrong type, or one for a view
    // destroyed in the meantime, never got there and is returned here. For a destroyed view GiveUp
    // then has no effect, as its links are already cut.
    if (asset) AssetManager::Loader().UnloadAsset(handle->row->TemplatePath);
    GiveUp(handle);
}

// A tree of views that were opened together shows together, once all its templates are there.
void UIManager::ActivateIfLoaded(Handle handle) {
    // Climbs to the topmost ancestor that is not shown yet. Under a shown view, a new child with a
    // child of its own forms a separate tree, and the climb ends at the first of these two.
    for (Handle parent; (parent = handle->parent.lock()) && parent->stage != UIHandle::Stage::Shown;) handle = parent;
    const auto isLoaded = [](const Handle& each) { return each->stage == UIHandle::Stage::Loaded; };
    // A view that is already initialising fails this test too, which keeps a tree from being
    // activated twice.
    if (std::ranges::all_of(ShowingOrder(handle), isLoaded)) Activate(handle).Detach();
}

// The handle is taken by value because the coroutine can outlive the call that started it.
Task<> UIManager::Activate(Handle root) {
    if (co_await InitNode(root)) co_return CompleteTree(root);
    GameLog::Error("Show Node Failed : {0}", root->row->Template);
}

// The parent comes first, since a child is placed in a node of its parent's controller. A child
// that fails removes only its own subtree, so its result is not looked at and its siblings carry
// on.
Task<bool> UIManager::InitNode(Handle handle) {
    bool ready = false;
    try {
        CreateViewObject(*handle);
        ready = co_await handle->controller->OnInitNode(handle->controller->AsyncAssets());
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    if (!ready) {
        GameLog::Error("Init Node Failed : {0}", handle->row->Template);
        GiveUp(handle);
        co_return false;
    }
    // Works on a copy: a failing child erases itself from the list, and new children may join it
    // during the wait.
    for (const Handle& child : std::vector(handle->children)) {
        if (child->stage == UIHandle::Stage::Loaded) co_await InitNode(child);
    }
    co_return true;
}

void UIManager::CreateViewObject(UIHandle& handle) const {
    handle.stage = UIHandle::Stage::Initialising;
    const Handle parent = handle.parent.lock();
    const Ref<SceneObject> place = parent ? parent->controller->GetChildNode(handle.request->ParentNode) : _canvas;
    // InitNode catches this and gives the view up.
    if (!place) throw Error("There is no node to place {} under", handle.row->UIName);

    const bool stay = handle.request->WorldPositionStay;
    handle.viewObject = handle.asset->Instantiate(stay ? nullptr : place, false);
    if (stay) handle.viewObject->SetParent(place, true);

    const Ref<Canvas> canvas = handle.viewObject->GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = handle.orderLayer;

    handle.controller = handle.viewObject->GetComponent<UIController>();
    // Moves the data out of the handle's copy of the request; this happens before OnInitNode runs,
    // so the controller has it by then.
    handle.controller->UserData = std::move(handle.request->UserData);
    handle.controller->SetSerial(handle.serial);
}

void UIManager::CompleteTree(const Handle& root) {
    using enum UIHandle::Stage;
    const std::vector<Handle> tree = ShowingOrder(root);
    // Children go before their parents. Views closed during loading or initialising end here,
    // without OnShow.
    for (const Handle& handle : std::views::reverse(tree)) {
        if (handle->removeDirty) Destroy(handle);
    }
    for (const Handle& handle : tree) {
        if (handle->stage != Initialising) continue;
        // Set before the callbacks, so that a view closing itself in OnShow is destroyed at once
        // instead of only being marked.
        handle->stage = Shown;
        Guard([&] {
            handle->viewObject->SetActive(true);
            handle->controller->OnShow();
        });
        // A view that closed itself while showing has been answered already.
        if (const auto request = std::exchange(handle->request, std::nullopt)) {
            Guard([&] { request->ShowComplete(handle->serial, handle->controller); });
        }
    }
    OfferEscapeTarget(root);
    // Children that were opened while the tree was initialising.
    for (const Handle& handle : tree) {
        if (handle->stage == Loaded) ActivateIfLoaded(handle);
    }
}

// Only a shown view without a parent can take the back key. The highest order wins, and on a tie
// the one offered last: 5100 replaces 5100.
void UIManager::OfferEscapeTarget(const Handle& handle) {
    const auto qualifies = [](const Handle& each) {
        return each && each->stage == UIHandle::Stage::Shown && each->controller && !each->removeDirty;
    };
    if (!qualifies(handle) || !handle->parent.expired() || !handle->controller->IsMapEscape()) return;
    if (!qualifies(_escapeTarget) || handle->controller->GetOrder() >= _escapeTarget->controller->GetOrder()) {
        _escapeTarget = handle;
    }
}

void UIManager::Close(const Handle& handle) {
    const std::vector<Handle> tree = ShowingOrder(handle);
    // The whole tree is marked before the search for a new escape target, which would otherwise
    // pick a view that is about to go.
    for (const Handle& each : tree) {
        each->removeDirty = true;
        std::erase(_modals, each);
    }
    // Escape targets have no parent, so within this tree only its root can be the target.
    if (handle == _escapeTarget) {
        _escapeTarget = nullptr;
        for (const Handle& other : _registry) OfferEscapeTarget(other);
    }
    for (const Handle& each : std::views::reverse(tree)) {
        // The others are still loading or initialising. They stay marked, finish that work and are
        // then destroyed by CompleteTree.
        if (each->stage == UIHandle::Stage::Shown) Destroy(each);
    }
}

// A view that cannot be shown goes at once, with its children. Its parent need not wait for it any longer.
void UIManager::GiveUp(const Handle& handle) {
    // Fetched first, because Destroy cuts the link. The failed view may have been the last one its
    // parent was waiting for.
    const Handle parent = handle->parent.lock();
    const std::vector<Handle> tree = ShowingOrder(handle);
    for (const Handle& each : std::views::reverse(tree)) Destroy(each);
    if (parent) ActivateIfLoaded(parent);
}

// Pass a handle of the caller's own, not a reference into the registry, the popups or a parent's
// children, as those entries are erased here. Calling it again for the same view does nothing.
void UIManager::Destroy(const Handle& handle) {
    const auto stage = std::exchange(handle->stage, UIHandle::Stage::Destroyed);
    if (stage == UIHandle::Stage::Destroyed) return;

    // The controller's memory lasts to the end of the frame; its asset blocks go with it.
    if (stage == UIHandle::Stage::Shown && handle->controller) Guard([&] { handle->controller->OnClose(); });
    if (handle->viewObject) handle->viewObject->Destroy();
    if (handle->asset) AssetManager::Loader().UnloadAsset(handle->row->TemplatePath);

    // A child that is still loading can outlive its parent after Close; it then completes as a
    // root of its own.
    for (const Handle& child : std::exchange(handle->children, {})) child->parent.reset();
    if (const Handle parent = std::exchange(handle->parent, {}).lock()) std::erase(parent->children, handle);
    std::erase(_modals, handle);
    const auto entry = std::ranges::find(_registry, handle);
    *entry = nullptr;
    _gaps.push_back(static_cast<std::size_t>(entry - _registry.begin()));
    // Given back before ShowAborted is called, so a view opened inside that callback may get the
    // same number.
    _serials.PutID(handle->serial);

    // The request is taken out before the call, so it cannot be answered a second time.
    if (const auto request = std::exchange(handle->request, std::nullopt)) {
        Guard([&] { request->ShowAborted(handle->serial); });
    }
}

// Each parent before its children, and of those the last opened first.
std::vector<UIManager::Handle> UIManager::ShowingOrder(const Handle& root) {
    // For a root whose children were opened as first and second, this gives root, second, first.
    // The result holds its own handles, so callers may destroy views while walking it.
    std::vector<Handle> order;
    for (std::vector<Handle> stack{root}; !stack.empty();) {
        order.push_back(std::move(stack.back()));
        stack.pop_back();
        std::ranges::copy(order.back()->children, std::back_inserter(stack));
    }
    return order;
}

}  // namespace framework
