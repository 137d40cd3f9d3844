// Assets by address. An address is declared in the catalogue, names a file of the content folder (a TextAsset), or is
// made up on the spot by a scheme, as in "emoji:🐶". A loaded asset is immutable and shared.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/core/TypeName.h"

namespace platform {

class Catalog;
struct Element;

class AssetBase {
public:
    virtual ~AssetBase() = default;
};

// The handle of a loaded asset; dropping it is the release.
template <class T>
using Asset = std::shared_ptr<const T>;

struct TextAsset : AssetBase {
    explicit TextAsset(std::string contents) : text(std::move(contents)) {}
    std::string text;
};

class Assets {
public:
    // Throws an Error for an unknown address, a faulty source or an asset that is not a T.
    template <class T = AssetBase>
    static Asset<T> Load(const std::string& address) {
        const Asset<AssetBase> any = LoadAny(address);
        if (Asset<T> asset = std::dynamic_pointer_cast<const T>(any)) return asset;
        ThrowWrongKind(address, TypeName<T>());
    }

    // As Load, but the result arrives in a later frame. A failure is logged here and gives null, so that whoever
    // asked need not report it again.
    template <class T = AssetBase>
    static Task<Asset<T>> LoadAsync(std::string address) {
        co_await NextFrame();
        Asset<T> asset;
        Guard([&] { asset = Load<T>(address); });
        co_return asset;
    }

    // A built-in resource: the asset at "Resources/<name>" or the file "Resources/<name>.json".
    template <class T = AssetBase>
    static Asset<T> LoadResource(const std::string& name) {
        const std::string address = "Resources/" + name;
        return Load<T>(Exists(address) ? address : address + ".json");
    }

    static bool Exists(const std::string& address);

    // Makes the asset that a declaration with this element name stands for.
    using Loader = std::function<Asset<AssetBase>(Element declaration)>;
    static void RegisterLoader(const std::string& elementName, Loader load);
    // Makes the asset for an address "<scheme>:<rest>".
    using SchemeLoader = std::function<Asset<AssetBase>(const std::string& rest)>;
    static void RegisterScheme(const std::string& scheme, SchemeLoader load);

    // Read from the content folder on first use. Tests add declarations of their own to it.
    static Catalog& GetCatalog();

private:
    static Asset<AssetBase> LoadAny(const std::string& address);
    [[noreturn]] static void ThrowWrongKind(const std::string& address, const std::string& wanted);
};

}  // namespace platform
