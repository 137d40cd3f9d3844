#include "game/goals/gallery/Gallery.h"

#include <algorithm>

namespace game {

void Gallery::Init() { _model = LoadRecord<GalleryDataModel>(); }

int Gallery::GetPetLevel(int petId) const {
    const auto found = std::ranges::find(_model->galleryModelInfo, petId, &GalleryModelInfo::id);
    return found == _model->galleryModelInfo.end() ? -1 : found->level;
}

}  // namespace game
