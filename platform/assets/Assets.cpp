/*
 * Finds the asset behind an address and remembers what it made. LoadAny asks the cache first, then
 * the schemes, the catalogue's declarations and last the content folder. Loaders and schemes have
 * to be registered before an address that needs them is loaded.
 */
#include "platform/assets/Assets.h"

#include <unordered_map>

#include "platform/assets/Catalog.h"
#include "platform/core/Application.h"
#include "platform/core/File.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

struct Library {
    // Looks at the part before the first colon. An unregistered scheme gives null, and the address
    // is then tried as a declaration or file.
    const Assets::SchemeLoader* SchemeOf(const std::string& address) const {
        const std::size_t colon = address.find(':');
        return colon == address.npos ? nullptr : schemes.Find(address.substr(0, colon));
    }

    OrderedMap<std::string, Assets::Loader> loaders;
    OrderedMap<std::string, Assets::SchemeLoader> schemes;
    // Declared assets are small recipes, so they stay for the run. Files are read anew: their users keep what they map.
    std::unordered_map<std::string, Asset<AssetBase>> made;
};

struct ContentCatalog {
    ContentCatalog() { catalog.AddFolder(Application::Env().contentFolder); }
    Catalog catalog;
};

std::filesystem::path FileOf(const std::string& address) { return Application::Env().contentFolder / address; }

}  // namespace

// Loads nothing. With a registered scheme the answer is true whatever follows the colon, even if
// loading it would fail.
bool Assets::Exists(const std::string& address) {
    return Static<Library>().SchemeOf(address) || GetCatalog().Contains(address) ||
           std::filesystem::is_regular_file(FileOf(address));
}

void Assets::RegisterLoader(const std::string& elementName, Loader load) {
    Static<Library>().loaders[elementName] = std::move(load);
}

void Assets::RegisterScheme(const std::string& scheme, SchemeLoader load) {
    Static<Library>().schemes[scheme] = std::move(load);
}

Catalog& Assets::GetCatalog() { return Static<ContentCatalog>().catalog; }

Asset<AssetBase> Assets::LoadAny(const std::string& address) {
    Library& library = Static<Library>();
    if (const auto found = library.made.find(address); found != library.made.end()) return found->second;

    if (const SchemeLoader* load = library.SchemeOf(address)) {
        // The right side is evaluated first, so a loader that throws leaves no null entry behind,
        // and one that loads other assets may grow the map meanwhile.
        return library.made[address] = (*load)(address.substr(address.find(':') + 1));
    }
    if (std::optional<Element> declaration = GetCatalog().Find(address)) {
        const Loader* load = library.loaders.Find(declaration->name);
        // The declaration exists but no loader is registered for its element name; the error
        // points at the declaration.
        if (!load) declaration->Fail("is not a kind of asset");
        return library.made[address] = (*load)(std::move(*declaration));
    }
    if (!std::filesystem::is_regular_file(FileOf(address))) throw Error("Unknown address \"{}\"", address);
    return std::make_shared<TextAsset>(ReadFile(FileOf(address)));
}

void Assets::ThrowWrongKind(const std::string& address, const std::string& wanted) {
    throw Error("The asset \"{}\" is not a {}", address, wanted);
}

}  // namespace platform
