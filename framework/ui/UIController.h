// The base of every view. A view shows its data and turns its buttons into events; it never calls game logic.
//
//   class KennelView : public UIController {
//   public:
//       enum class Events { Close, Extend };
//       void OnShow() override { UIController::OnShow(); SetText(_cages, CagesText, Data<KennelViewData>().cages); }
//       void OnClickEvent(std::string_view button) override { Route(button, {{"extend_btn", Events::Extend}}); }
//       void OnCloseView() override { Post(Events::Close); }
//   };
//
// Its life: OnInitNode (inactive) → OnShow → OnShowDone → ... → ExitView → OnCloseDone → OnClose → destroyed.
#pragma once

#include "framework/assets/AssetBlock.h"
#include "framework/assets/SyncAssetBlock.h"
#include "framework/input/InputHandler.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/UIParameter.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Text;
}

namespace framework {

class ButtonObject;
class UIAnimationListener;

class UIController : public Component {
public:
    virtual bool PlayShowSound() const { return true; }
    // Loads what the view needs before it shows. False gives the view up.
    virtual Task<bool> OnInitNode(UIAssetBlock& assetBlock);
    // Routes the buttons that exist now. Overrides call this first.
    virtual void OnShow();
    virtual void OnShowDone() {}
    virtual void OnClose();
    virtual void OnCloseDone() { _closeDone = true; }
    // Plays the close animation to its end.
    virtual Task<> ExitView();
    virtual void OnEscape();
    // Whether the view takes the back key.
    virtual bool IsMapEscape() const { return true; }
    virtual void OnClickEvent(std::string_view /*buttonName*/) {}
    // The back key, or a tap beside the view.
    virtual void OnCloseView() {}

    // Posts one of this view's Events. False when another event is still running.
    bool Post(EventID event, Payload payload = {}, bool special = false) const;
    // Posts the event of the button's row. False when it has none.
    struct ButtonEvent {
        std::string_view button;
        EventID event;
        Payload payload = {};
    };
    bool Route(std::string_view buttonName, std::initializer_list<ButtonEvent> events) const;

    int Serial() const { return _serial; }
    void SetSerial(int serial) { _serial = serial; }
    int GetOrder() const;

    // Null when there is no data or it is of another class.
    template <class TUserData>
    std::shared_ptr<TUserData> GetUserData() const {
        return std::dynamic_pointer_cast<TUserData>(UserData);
    }
    // Throws in those cases.
    template <class TUserData>
    TUserData& Data() const {
        if (auto* data = dynamic_cast<TUserData*>(UserData.get())) return *data;
        throw Error("{} was opened without a {}", Node().Name(), TypeName<TUserData>());
    }

    // At once, and kept until the view closes. Null for an empty address.
    template <class TAsset>
    Asset<TAsset> LoadAsset(std::string_view assetPath) {
        return _syncAssetBlock.LoadAsset<TAsset>(assetPath);
    }
    SyncAssetBlock& SyncAssets() { return _syncAssetBlock; }
    // The block that OnInitNode is given.
    UIAssetBlock& AsyncAssets() { return _assetBlock; }

    // Levels are apart by dots or slashes; an empty path is the view's own object. Null when there is no such node.
    Ref<SceneObject> GetChildNode(std::string path) const;
    template <class T>
    Ref<T> GetNodeComponent(std::string path) const {
        const Ref<SceneObject> node = GetChildNode(std::move(path));
        return node ? node->GetComponent<T>() : nullptr;
    }

    template <class... Args>
    static void SetText(const Ref<Text>& text, int textID, const Args&... placeHolder) {
        Show(text, framework::GetText(textID, placeHolder...));
    }
    void RebuildLayout();

    std::shared_ptr<UIArgs> UserData;

private:
    static void Show(const Ref<Text>& text, std::string words);
    void PlayViewSound(std::string_view name);

    int _serial = 0;
    UIAssetBlock _assetBlock;
    SyncAssetBlock _syncAssetBlock;
    std::vector<Ref<ButtonObject>> _buttons;
    Ref<UIAnimationListener> _animationListener;
    bool _closeDone = false;
};

}  // namespace framework
