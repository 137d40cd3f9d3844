// What every module can do with views: open, find and close them by class, and answer their events. Sub-modules derive
// from this class; the modules of the scene derive from GameModule.
//
//   OnViewEvent<KennelView>(KennelView::Events::Extend, &Kennel::OnExtend);
//   if (const auto view = co_await ShowUI<KennelView>("KennelView", Spawn<KennelViewData>(cages))) view->Refresh();
#pragma once

#include <typeindex>

#include "framework/input/InputEventDispatcher.h"
#include "framework/save/DataModelManager.h"
#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/core/OrderedMap.h"

namespace game {

class ModuleBase : public Component {
public:
    // A sub-module on a scene object of its own. It sets itself up in Awake or in a method that its owner calls.
    template <std::derived_from<ModuleBase> T, class... Args>
    static Ref<T> CreateModule(Ref<SceneObject> parent, Args&&... args) {
        return SceneObject::Create(TypeName<T>(), std::move(parent))
            ->template AddComponent<T>(std::forward<Args>(args)...);
    }

    // Gives the view once it has shown; null if it failed or was closed first. While this module has a T already,
    // nothing more is opened and that one is given.
    template <std::derived_from<UIController> T>
    Task<Ref<T>> ShowUI(std::shared_ptr<UIParameter> parameter) {
        const Ref<UIController> view = co_await Show(typeid(T), std::move(parameter));
        co_return view.As<T>();
    }
    template <std::derived_from<UIController> T>
    Task<Ref<T>> ShowUI(std::string_view uiName, std::shared_ptr<UIArgs> userData = nullptr,
                        bool autoOrderLayer = false) {
        return ShowUI<T>(UIParameter::Create(uiName, std::move(userData), autoOrderLayer));
    }
    // Opens the view by itself when the player is free for it, unless by then this module has a T or `isWanted` says
    // no.
    template <std::derived_from<UIController> T>
    void AutoPopUI(std::string_view uiName, std::shared_ptr<UIArgs> userData, int priority,
                   Delegate<bool()> isWanted = {}) {
        AutoPop(typeid(T), UIParameter::Create(uiName, std::move(userData)), priority, std::move(isWanted));
    }

    // True from the call of ShowUI until the call of CloseUI.
    template <std::derived_from<UIController> T>
    bool HasUI() const {
        return Listed(typeid(T)) != nullptr;
    }
    // Null unless the view has shown and is still open. Ask each time: any popup can be closed from outside.
    template <std::derived_from<UIController> T>
    Ref<T> GetUI() const {
        return Shown(typeid(T)).template As<T>();
    }
    // Plays the view's exit and closes it. Nothing happens when this module has no T.
    template <std::derived_from<UIController> T>
    Task<> CloseUI() {
        return Close(typeid(T));
    }
    // Closes this module's popups at once. Its other views stay.
    void CloseDialog();

    // Answers one event of a view with a method of this module or a lambda; see InputHandler for their forms.
    template <class View, class Function>
    void OnViewEvent(View::Events event, Function function) {
        Entry().InputEventDispatcher().AddInputEvent<View>(event, {OwnerOf(function), function});
    }
    // Answers it by closing the view.
    template <class View>
    void CloseOnViewEvent(View::Events event = View::Events::Close) {
        OnViewEvent<View>(event, &ModuleBase::CloseUI<View>);
    }

    // Plays a rewarded video for that placement, and tells whether its reward is due.
    Task<bool> ShowVideo(std::string page);

protected:
    // This module as the class that a method belongs to.
    template <class Method, class Class>
    Class* OwnerOf(Method Class::*) {
        return static_cast<Class*>(this);
    }
    template <class Lambda>
    ModuleBase* OwnerOf(const Lambda&) {
        return this;
    }

private:
    struct ViewRecord;
    using Record = std::shared_ptr<ViewRecord>;

    Record Listed(std::type_index type) const;
    Ref<UIController> Shown(std::type_index type) const;
    static Record Follow(UIParameter& parameter);
    Task<Ref<UIController>> Show(std::type_index type, std::shared_ptr<UIParameter> parameter);
    void AutoPop(std::type_index type, std::shared_ptr<UIParameter> parameter, int priority, Delegate<bool()> isWanted);
    Task<> Close(std::type_index type);

    OrderedMap<std::type_index, Record> _views;
};

// The one save record of that class, shared by all who ask. Save it after every change.
template <std::derived_from<IDataModel> T>
std::shared_ptr<T> LoadRecord() {
    return Entry().DataModel().GetData<T>();
}
template <std::derived_from<IDataModel> T>
void SaveRecord(const std::shared_ptr<T>& record) {
    Entry().DataModel().SaveData(*record);
}

}  // namespace game
