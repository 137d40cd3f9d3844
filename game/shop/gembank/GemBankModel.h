// The gem bank's save record.
#pragma once

#include "framework/save/DataModel.h"
#include "game/Namespace.h"

namespace game {

struct GemBankModel : DataModel<GemBankModel> {
    int current = 0;
    // How often the bank has been emptied. Only the first time is free.
    int claim = 0;
    DESCRIBE(GemBankModel, (), current, claim)
};

}  // namespace game
