// The pet collection. Only owned pets come to the world with customers.
#pragma once

#include "game/goals/gallery/GalleryDataModel.h"
#include "game/shell/module/GameModule.h"

namespace game {

class Gallery : public GameModule {
public:
    // -1 for a pet that is not owned.
    int GetPetLevel(int petId) const;

private:
    void Init() override;

    std::shared_ptr<GalleryDataModel> _model;
};

}  // namespace game
