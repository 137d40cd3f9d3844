/*
 * Answers requests for assets from a pool, or by loading when the pool has none. A request is
 * queued under its address first; then either the pool answers it a frame later or a load starts,
 * and whichever finishes fires all requests queued for that address. Each successful answer takes
 * its own reference from the pool.
 */
#include "framework/assets/AddressableLoader.h"

#include "framework/log/GameLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace framework {
namespace {

bool IsValid(const std::string& assetPath) {
    if (assetPath.empty()) GameLog::Error("Asset Path cannot be nil");
    return !assetPath.empty();
}

}  // namespace

void AddressableLoader::LoadAssetAsync(const std::string& assetPath, std::shared_ptr<LoadAssetCallbacks> callbacks) {
    if (!IsValid(assetPath)) return;
    // Queued before any work starts, because a load that finishes without waiting would answer the
    // queue at once and miss this request.
    _callbacks.Add(assetPath, std::move(callbacks));
    (_assetPool.HasAssetInfo(assetPath) ? AnswerFromPool(assetPath) : StartAssetTask(assetPath)).Detach();
}

Task<Asset<AssetBase>> AddressableLoader::LoadAny(std::string assetPath) {
    if (!IsValid(assetPath)) co_return nullptr;
    if (!_assetPool.HasAssetInfo(assetPath)) {
        // This request keeps a reference of its own, so a fresh load leaves the asset with two.
        const TaskSource<> answered;
        // Success and failure both just wake the waiting coroutine; the asset itself is taken from
        // the pool below.
        const auto release = [answered](const auto&...) { answered.Complete(); };
        LoadAssetAsync(assetPath, LoadAssetCallbacks::Create(release, release));
        co_await answered.GetTask();
    }
    co_return _assetPool.Spawn(assetPath);
}

void AddressableLoader::Update() { _assetPool.Update(Clock::DeltaTime()); }

Task<> AddressableLoader::AnswerFromPool(std::string assetPath) {
    // Waiting a frame keeps the answer from arriving inside the caller's own request. The pool may
    // drop the asset meanwhile, hence the second look and the fresh load.
    co_await NextFrame();
    if (_assetPool.HasAssetInfo(assetPath)) co_return FireSuccess(assetPath);
    StartAssetTask(assetPath).Detach();
}

Task<> AddressableLoader::StartAssetTask(std::string assetPath) {
    // A load of this address is already under way, and its end will answer the queued request too.
    if (!_assetTasks.insert(assetPath).second) co_return;
    // A failed load has been logged where it failed; the waiting requests hear of it below.
    if (Asset<AssetBase> asset = co_await Assets::LoadAsync(assetPath))
        _assetPool.Register({assetPath, std::move(asset)});
    // Cleared before the callbacks run, so one that asks again after a failure can start a new
    // load.
    _assetTasks.erase(assetPath);
    _assetPool.HasAssetInfo(assetPath) ? FireSuccess(assetPath) : FireFailure(assetPath);
}

void AddressableLoader::FireSuccess(const std::string& assetPath) {
    for (const auto& request : _callbacks.Take(assetPath)) {
        // Each request spawns for itself: three waiting requests take three references and need
        // three unloads.
        Guard([&] { request->FireSuccess(assetPath, _assetPool.Spawn(assetPath)); });
    }
}

void AddressableLoader::FireFailure(const std::string& assetPath) {
    for (const auto& request : _callbacks.Take(assetPath)) {
        Guard([&] { request->FireSFail(assetPath, "Load " + assetPath + " Failed!"); });
    }
}

}  // namespace framework
