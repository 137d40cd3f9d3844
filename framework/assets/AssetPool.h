// The loaded assets with the count of their users. An asset that nobody uses is released once it has been idle for a
// while, or sooner when the pool holds more than its capacity.
#pragma once

#include <vector>

#include "framework/Framework.h"
#include "platform/assets/Assets.h"
#include "platform/core/OrderedMap.h"

namespace framework {

struct AssetInfo {
    bool Using() const { return refCount > 0; }
    // Unix milliseconds; now, while it is in use.
    std::int64_t LastUseTime() const;

    std::string assetPath;
    Asset<AssetBase> asset;
    int refCount = 0;
    bool locked = false;
    std::int64_t givenBackAt = 0;
};

class AssetPool {
public:
    using AssetInfos = std::vector<const AssetInfo*>;
    // Chooses what to release. Those last used at or before `expireTime` have expired.
    using ReleaseObjectFilterCallback =
        std::function<AssetInfos(AssetInfos candidates, int toReleaseCount, std::int64_t expireTime)>;

    // Times are in seconds.
    AssetPool(float autoReleaseInterval, int capacity, float expireTime)
        : _autoReleaseInterval(autoReleaseInterval), _capacity(capacity), _expireTime(expireTime) {}

    int Count() const { return static_cast<int>(_assetInfos.size()); }
    float AutoReleaseInterval() const { return _autoReleaseInterval; }
    int Capacity() const { return _capacity; }
    void SetCapacity(int capacity);
    float ExpireTime() const { return _expireTime; }
    void SetExpireTime(float expireTime);

    void Register(AssetInfo assetInfo);
    bool HasAssetInfo(const std::string& assetPath) const { return _assetInfos.contains(assetPath); }
    const AssetInfo* GetAssetInfo(const std::string& assetPath) const { return _assetInfos.Find(assetPath); }

    // These three ignore an address that the pool does not hold.
    Asset<AssetBase> Spawn(const std::string& assetPath);
    void DesSpawn(const std::string& assetPath);
    void SetLocked(const std::string& assetPath, bool locked);

    void Update(float dt);
    void Release();
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback& releaseObjectFilterCallback);
    void ReleaseUnUse();
    AssetInfos GetCanReleaseObjects() const;
    void ReleaseObject(const AssetInfo* assetInfo);

private:
    OrderedMap<std::string, AssetInfo> _assetInfos;
    const float _autoReleaseInterval;
    int _capacity;
    float _expireTime;
    float _autoReleaseTime = 0;
};

}  // namespace framework
