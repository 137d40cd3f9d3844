/*
 * Keeps loaded assets in a table by address and drops the idle ones. Register puts an entry in,
 * Spawn and DesSpawn move its user count, and Update's timer, a changed limit or ReleaseUnUse all
 * lead to the same Release. That gathers the entries neither used nor locked, lets a filter choose
 * among them and erases the choice.
 */
#include "framework/assets/AssetPool.h"

#include <algorithm>

#include "framework/log/GameLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace framework {
namespace {

// All that have expired and, while more are asked for, those given back longest ago.
AssetPool::AssetInfos DefaultFilter(AssetPool::AssetInfos candidates, int toReleaseCount, std::int64_t expireTime) {
    // Oldest first, as the binary search below needs this order. The candidates are unused, so
    // their key is the stored time and not the moving clock.
    std::ranges::stable_sort(candidates, {}, &AssetInfo::LastUseTime);
    const auto fresh = std::ranges::upper_bound(candidates, expireTime, {}, &AssetInfo::LastUseTime);
    // At least the expired, at most all. Of 5 candidates with 2 expired, a count of 1 releases 2,
    // 4 releases 4 and 9 releases 5.
    candidates.resize(std::clamp<std::ptrdiff_t>(toReleaseCount, fresh - candidates.begin(), std::ssize(candidates)));
    return candidates;
}

}  // namespace

std::int64_t AssetInfo::LastUseTime() const { return Using() ? Clock::UnixMilliseconds() : givenBackAt; }

void AssetPool::SetCapacity(int capacity) {
    if (capacity < 0) return GameLog::Error("Capacity is invalid.");
    if (std::exchange(_capacity, capacity) != capacity) Release();
}

void AssetPool::SetExpireTime(float expireTime) {
    if (expireTime < 0) return GameLog::Error("ExpireTime is invalid.");
    if (std::abs(expireTime - _expireTime) < 1e-5f) return;
    _expireTime = expireTime;
    Release();
}

void AssetPool::Register(AssetInfo assetInfo) {
    if (!assetInfo.asset) return GameLog::Error("assetInfo is invalid.");
    // Copied first, because the next line moves from the very object that holds the address.
    const std::string assetPath = assetInfo.assetPath;
    _assetInfos.TryAdd(assetPath, std::move(assetInfo));
}

Asset<AssetBase> AssetPool::Spawn(const std::string& assetPath) {
    AssetInfo* info = _assetInfos.Find(assetPath);
    if (!info) return nullptr;
    ++info->refCount;
    return info->asset;
}

void AssetPool::DesSpawn(const std::string& assetPath) {
    AssetInfo* info = _assetInfos.Find(assetPath);
    if (!info) return;
    info->givenBackAt = Clock::UnixMilliseconds();
    // The count stays at zero, or later users would not hold the asset.
    if (!info->Using()) return GameLog::Error("Asset spawn count is less than 0.");
    --info->refCount;
}

void AssetPool::SetLocked(const std::string& assetPath, bool locked) {
    if (AssetInfo* info = _assetInfos.Find(assetPath)) info->locked = locked;
}

void AssetPool::Update(float dt) {
    _autoReleaseTime += dt;
    if (_autoReleaseTime >= _autoReleaseInterval) Release();
}

// Used and locked entries count towards the excess though they cannot go. With 12 held and a
// capacity of 10 it asks for 2; below capacity the number is negative, is raised to 0, and only
// expired ones go.
void AssetPool::Release() { Release(Count() - _capacity, DefaultFilter); }

void AssetPool::Release(int toReleaseCount, const ReleaseObjectFilterCallback& releaseObjectFilterCallback) {
    if (!releaseObjectFilterCallback) return GameLog::Error("Release object filter callback is invalid.");
    // Saturates: with the largest float, nothing expires.
    const auto expireTime = ToInt<std::int64_t>(static_cast<double>(Clock::UnixMilliseconds()) - _expireTime * 1000.0);
    // Every release restarts the wait in Update, not just the timed one.
    _autoReleaseTime = 0;
    for (const auto* info :
         releaseObjectFilterCallback(GetCanReleaseObjects(), std::max(0, toReleaseCount), expireTime))
        ReleaseObject(info);
}

// Asks for at least as many as there are candidates, so all of them go, expired or not.
void AssetPool::ReleaseUnUse() { Release(Count(), DefaultFilter); }

AssetPool::AssetInfos AssetPool::GetCanReleaseObjects() const {
    AssetInfos results;
    for (const auto& [assetPath, info] : _assetInfos) {
        if (!info.Using() && !info.locked) results.push_back(&info);
    }
    return results;
}

void AssetPool::ReleaseObject(const AssetInfo* assetInfo) {
    if (!assetInfo) return GameLog::Error("ReleaseObject Failed, Object is invalid.");
    // The key is copied because assetInfo points into the entry being erased.
    _assetInfos.erase(std::string(assetInfo->assetPath));
}

}  // namespace framework
