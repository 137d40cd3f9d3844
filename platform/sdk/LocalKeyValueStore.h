// The SDK's own key-value store on the desktop: a corner of the preference store.
#pragma once

#include "platform/sdk/Bridge.h"
#include "platform/storage/Preferences.h"

namespace platform {

class LocalKeyValueStore : public BridgeObject {
public:
    LocalKeyValueStore() {
        Expose<std::string>("getData",
                            [](const std::string& key) { return Preferences::Instance().GetString(Prefix + key); });
        Expose<std::string, std::string>("setData", [](const std::string& key, const std::string& value) {
            Preferences::Instance().SetString(Prefix + key, value);
            Preferences::Instance().Flush();
            return true;
        });
    }

private:
    static constexpr const char* Prefix = "sdk.";
};

}  // namespace platform
