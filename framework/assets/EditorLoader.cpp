/*
 * Reads assets after a pause and counts their users. Both ways of loading end in Fetch, which
 * reads on first need and adds one user; UnloadAsset takes one away and drops the entry with the
 * last. Callback requests wait in _callbacks until AnswerAfter takes them.
 */
#include "framework/assets/EditorLoader.h"

#include "framework/log/GameLog.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace framework {
namespace {

constexpr int AwaitedLoadMilliseconds = 40;
constexpr int CallbackLoadMilliseconds = 60;

}  // namespace

void EditorLoader::LoadAssetAsync(const std::string& assetPath, std::shared_ptr<LoadAssetCallbacks> callbacks) {
    _callbacks.Add(assetPath, std::move(callbacks));
    AnswerAfter(_assets.contains(assetPath) ? 0 : CallbackLoadMilliseconds, assetPath).Detach();
}

void EditorLoader::UnloadAsset(const std::string& assetPath) {
    EditAsset& loaded = Loaded(assetPath);
    if (loaded.locked) return GameLog::Warning("Locked resources are not allowed to be released");
    if (--loaded.refCount == 0) _assets.erase(assetPath);
}

Task<Asset<AssetBase>> EditorLoader::LoadAny(std::string assetPath) {
    if (!_assets.contains(assetPath)) co_await AnswerAfter(AwaitedLoadMilliseconds, assetPath);
    co_return Fetch(assetPath);
}

Task<> EditorLoader::AnswerAfter(int milliseconds, std::string assetPath) {
    co_await Delay(milliseconds);
    // The first pause to end takes every request waiting for the address, so the second of two
    // quick requests is answered early and its own pause finds nothing left. Each one gets its own
    // Fetch and so counts as a user.
    for (const auto& request : _callbacks.Take(assetPath)) {
        Guard([&] { request->FireSuccess(assetPath, Fetch(assetPath)); });
    }
}

Asset<AssetBase> EditorLoader::Fetch(const std::string& assetPath) {
    const auto read = [&] { _assets.emplace(assetPath, EditAsset{Assets::Load(assetPath)}); };
    // Looked up again here, since another load may have read the asset during the pause.
    if (!_assets.contains(assetPath) && !Guard(read)) return nullptr;
    EditAsset& loaded = Loaded(assetPath);
    ++loaded.refCount;
    return loaded.asset;
}

EditorLoader::EditAsset& EditorLoader::Loaded(const std::string& assetPath) {
    const auto found = _assets.find(assetPath);
    if (found == _assets.end()) throw Error("The unloaded resource does not exist! Asset : {}", assetPath);
    return found->second;
}

}  // namespace framework
