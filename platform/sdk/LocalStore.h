// The SDK's billing manager on the desktop: a test store that charges no money. What the player owns is kept in a file
// of its own, so it outlives a wipe of the game's data as a store account would.
#pragma once

#include "platform/core/Describe.h"
#include "platform/core/Task.h"
#include "platform/sdk/Bridge.h"

namespace platform {

class LocalStore : public BridgeObject {
public:
    LocalStore();

private:
    struct Product {
        std::string name;
        int cents = 0;
        bool consumable = false;
    };
    struct Account {
        int orders = 0;
        // "order id|sku": every lasting product bought, and every consumable not yet finished.
        std::vector<std::string> owned;
        DESCRIBE(Account, (), orders, owned)
    };

    void Setup(const std::string& productList);
    Task<> Purchase(std::string sku);
    void Restore();
    bool Finish(const std::string& entry);

    void Answer(const std::string& message, const std::string& text, const char* freeRestore = nullptr) const;
    void Save() const;

    std::string _handler;
    OrderedMap<std::string, Product> _products;
    Account _account;
};

}  // namespace platform
