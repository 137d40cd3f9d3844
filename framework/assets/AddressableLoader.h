// The game's asset loader: one load for each address however many wait for it, and a pool of what has been loaded.
#pragma once

#include <set>

#include "framework/assets/AssetPool.h"
#include "framework/assets/WaitingLoads.h"

namespace framework {

// Ties together three pieces of state: the addresses being loaded, the requests waiting for them
// and the pool of loaded assets. An address leaves the first when its load ends, whether or not it
// worked.
class AddressableLoader : public IAssetLoader {
public:
    using IAssetLoader::LoadAssetAsync;
    void LoadAssetAsync(const std::string& assetPath, std::shared_ptr<LoadAssetCallbacks> callbacks) override;
    void SetLocked(const std::string& assetPath, bool locked) override { _assetPool.SetLocked(assetPath, locked); }
    // Gives back one reference, so call it once for each successful load.
    void UnloadAsset(const std::string& assetPath) override { _assetPool.DesSpawn(assetPath); }
    void UnloadAllUnused() override { _assetPool.ReleaseUnUse(); }

    const AssetPool& Pool() const { return _assetPool; }

private:
    // Measured in the same unit as Clock::DeltaTime, which Update passes to the pool.
    static constexpr float ReleaseInterval = 10;
    static constexpr int PoolCapacity = 100;
    static constexpr float ExpireTime = 10;

    Task<Asset<AssetBase>> LoadAny(std::string assetPath) override;
    void Update() override;

    Task<> AnswerFromPool(std::string assetPath);
    Task<> StartAssetTask(std::string assetPath);
    void FireSuccess(const std::string& assetPath);
    void FireFailure(const std::string& assetPath);

    // Holds an address only while its load runs, which stops a second load of it from starting.
    std::set<std::string> _assetTasks;
    WaitingLoads _callbacks;
    // The interval and the expiry are both floats, so swapping them would still compile.
    AssetPool _assetPool{ReleaseInterval, PoolCapacity, ExpireTime};
};

}  // namespace framework
