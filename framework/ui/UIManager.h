// Opens and closes views by name, layers them, knows the open popups and routes the back key.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/ui/UIParameter.h"
#include "framework/ui/UITableConfig.h"
#include "framework/util/GenerateID.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Camera;
}

namespace framework {

class UIManager : public FrameworkModule {
public:
    // Posted when the back key is released and no view takes it.
    enum class Events { Escape = 1 };
    static constexpr int NoSerial = -1;

    // Gives the view's serial at once, or NoSerial for an unknown name. The view shows in a later frame.
    int ShowUI(const std::shared_ptr<UIParameter>& parameter);
    int ShowUI(std::string_view uiName, std::shared_ptr<UIArgs> userData = nullptr) {
        return ShowUI(UIParameter::Create(uiName, std::move(userData)));
    }
    // Closes the view and its child views at once, without their animation.
    void CloseUI(int serial);
    // The same for popups only, and never for the privacy confirmation. Answers whether it closed.
    bool ForceCloseUI(int serial);
    bool HasPopupWindow() const { return !_modals.empty(); }

    struct ShownView {
        std::string name;
        Ref<UIController> controller;
    };
    // From bottom to top.
    std::vector<ShownView> ShownViews() const;

    void CreateCanvas(Ref<Camera> uiCamera);
    // The parent of all root views.
    Ref<SceneObject> CurrentCanvas() const { return _canvas; }
    // The middle of the screen, in the canvas's world.
    Vector3 ScreenPosition() const { return _canvas->Position(); }
    void SetInputEnable(bool enable) { _eventSystem->SetActive(enable); }
    bool CheckInputSenderIsValid(const Object&) const { return true; }

protected:
    void Awake() override;

private:
    struct UIHandle;
    using Handle = std::shared_ptr<UIHandle>;

    void Update() override;

    Handle Registered(int serial) const;
    Handle RegisteredOrComplain(int serial) const;
    Handle Lookup(int serial) const;
    void Register(const Handle& handle);
    void OnTemplateArrived(const Handle& handle, const Asset<AssetBase>& asset);
    void ActivateIfLoaded(Handle handle);
    Task<> Activate(Handle root);
    Task<bool> InitNode(Handle handle);
    void CreateViewObject(UIHandle& handle) const;
    void CompleteTree(const Handle& root);
    void OfferEscapeTarget(const Handle& handle);
    void Close(const Handle& handle);
    void GiveUp(const Handle& handle);
    void Destroy(const Handle& handle);
    static std::vector<Handle> ShowingOrder(const Handle& root);

    UITableConfig _table;
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _eventSystem;
    GenerateID _serials;
    // A removed entry leaves a gap, and a new one takes the latest gap: this order settles ties for the back key.
    std::vector<Handle> _registry;
    std::vector<std::size_t> _gaps;
    Handle _escapeTarget;
    std::vector<Handle> _modals;
};

}  // namespace framework
