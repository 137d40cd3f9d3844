#include "platform/core/Static.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& TearDowns() {
    static std::vector<void (*)()> tearDowns;
    return tearDowns;
}

}  // namespace

void detail::AtTearDown(void (*tearDown)()) { TearDowns().push_back(tearDown); }

void TearDownStatics() {
    // A destructor may bring another Static back, so the list can grow while it is emptied.
    while (!TearDowns().empty()) {
        const auto tearDown = TearDowns().back();
        TearDowns().pop_back();
        tearDown();
    }
}

}  // namespace platform
