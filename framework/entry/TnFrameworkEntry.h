// The one object through which the game reaches the framework's services: `Entry().Timer().OpenCountdown(...)`.
// Include the header of the module that you use; this one only names them.
#pragma once

#include "framework/entry/Blackboard.h"
#include "framework/entry/FrameworkModuleEntry.h"
#include "platform/core/Task.h"

namespace game {
class GameModuleManager;
}

namespace framework {

class AdsManager;
class AudioManager;
class BillingManager;
class CameraManager;
class DataModelManager;
class DataTableManager;
class EventCenter;
class FsmManager;
class InputEventDispatcher;
class LocalizationManager;
class NativePlatformManager;
class PrivacyModule;
class Timer;
class UIManager;

class TnFrameworkEntry : public Component {
public:
    // The first call creates the entry and every module. Modules must not call it while they wake.
    static TnFrameworkEntry& Instance();

    // Loads the tables and the texts, then the scene. A failure ends the run with its message.
    Task<> StartGame(std::string sceneName);
    // clang-format off
    template <class T = NativePlatformManager> void RestartGame() { Module<T>().Restart(); }

    // These are templates so that a module's class is needed only where it is asked for.
    template <class T = UIManager> T& UI() { return Module<T>(); }
    template <class T = DataTableManager> T& DataTable() { return Module<T>(); }
    template <class T = DataModelManager> T& DataModel() { return Module<T>(); }
    template <class T = framework::EventCenter> T& EventCenter() { return Module<T>(); }
    template <class T = framework::Timer> T& Timer() { return Module<T>(); }
    template <class T = AudioManager> T& Audio() { return Module<T>(); }
    template <class T = FsmManager> T& FSM() { return Module<T>(); }
    template <class T = framework::InputEventDispatcher> T& InputEventDispatcher() { return Module<T>(); }
    template <class T = LocalizationManager> T& Localization() { return Module<T>(); }
    template <class T = CameraManager> T& Camera() { return Module<T>(); }
    template <class T = game::GameModuleManager> T& GameModule() { return Module<T>(); }
    template <class T = BillingManager> T& Billing() { return Module<T>(); }
    template <class T = AdsManager> T& Ads() { return Module<T>(); }
    template <class T = NativePlatformManager> T& NativePlatform() { return Module<T>(); }
    template <class T = PrivacyModule> static T& Privacy() { return Instance().Module<T>(); }
    // clang-format on
    framework::Blackboard& Blackboard() { return _blackboard; }

    // Throws when no module of that class is registered.
    template <class T>
    T& Module() {
        Ref<T>& found = Static<Found<T>>().module;
        if (!found) found = _moduleEntry->GetFrameworkModule<T>();
        return *found;
    }

protected:
    void Awake() override;

private:
    template <class T>
    struct Found {
        Ref<T> module;
    };

    Ref<FrameworkModuleEntry> _moduleEntry;
    framework::Blackboard _blackboard;
};

inline TnFrameworkEntry& Entry() { return TnFrameworkEntry::Instance(); }

}  // namespace framework
