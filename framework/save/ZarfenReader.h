// Save records in the SDK's key-value store, each under its class name. The game does not select it.
#pragma once

#include "framework/save/IDataReader.h"
#include "platform/sdk/Bridge.h"

namespace framework {

class ZarfenReader final : public CachingReader {
public:
    static bool HasData(std::string_view /*key*/) { return false; }

    // An error ends the walk and is only noted.
    void SaveAllData() override;
    // Marks every record as absent, and gives the cached ones their first-run values again.
    void ClearData() override;

private:
    std::shared_ptr<IDataModel> Load(const RecordClass& type) override;
    void Store(const std::string& className, std::string data) override;

    Ref<BridgeObject> _sdkInstance = Bridge::Instance("com.torvane.libmediation.TorvaneSDK");
};

}  // namespace framework
