// The requests that wait for each address, in the order they came.
#pragma once

#include <vector>

#include "framework/assets/IAssetLoader.h"
#include "framework/containers/TnMultiDictionary.h"

namespace framework {

class WaitingLoads {
public:
    using Request = std::shared_ptr<LoadAssetCallbacks>;

    void Add(const std::string& assetPath, Request request) { _requests.Add(assetPath, std::move(request)); }

    // Removes them before any is answered, so that an answer may ask for the same address again.
    std::vector<Request> Take(const std::string& assetPath) {
        std::vector<Request> taken;
        if (const auto range = _requests.TryGetValue(assetPath)) std::ranges::copy(*range, std::back_inserter(taken));
        _requests.RemoveAll(assetPath);
        return taken;
    }

private:
    TnMultiDictionary<std::string, Request> _requests;
};

}  // namespace framework
