// The framework stands on the platform and uses its names unqualified.
#pragma once

namespace platform {}

namespace framework {
using namespace platform;
}
