// The persistent object that carries the framework's settings and all its modules.
#pragma once

#include <vector>

#include "framework/assets/AssetLoadMode.h"
#include "framework/entry/FrameworkModule.h"

namespace framework {

class FrameworkSetting : public Component {
public:
    framework::AssetLoadMode AssetLoadMode = AssetLoadMode::AddressableMode;
    int FrameRate = 60;
    bool RunInBackground = true;
    bool NeverSleep = false;
    DESCRIBE(FrameworkSetting, (), AssetLoadMode, FrameRate, RunInBackground, NeverSleep)

protected:
    void Awake() override;
};

class FrameworkModuleEntry : public Component {
public:
    // Builds the object from the built-in template and adds every registered module.
    static Ref<FrameworkModuleEntry> LoadEntry();

    const FrameworkSetting& Setting() const { return *_setting; }

    // The module of exactly this class, or null.
    template <class TModule>
    Ref<TModule> GetFrameworkModule() const {
        return static_cast<TModule*>(Find(typeid(TModule)));
    }

private:
    void InitModules();
    FrameworkModule* Find(const std::type_info& type) const;

    Ref<FrameworkSetting> _setting;
    std::vector<Ref<FrameworkModule>> _modules;
};

}  // namespace framework
