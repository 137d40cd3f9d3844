// The game stands on the framework and uses its names, and the platform's, unqualified.
#pragma once

#include "framework/Framework.h"

namespace game {
using namespace framework;
}
