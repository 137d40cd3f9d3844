// A technology's picture: grey until it is researched, and a padlock while it cannot be.
#pragma once

#include "framework/assets/SyncAssetBlock.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "platform/ui/Image.h"

namespace game {

class TechIconView : public Component {
public:
    static constexpr int Colors = 8;
    // "mainNode" or "leafNode", in a colour from 1 or in the grey of 0.
    static std::string BackgroundAddress(std::string_view shape, int color);

    void Show(const TechnologyInfo& tech, int level, bool locked);

private:
    Ref<Image> _background, _icon;
    Asset<Sprite> _lockIcon;
    std::string _shape;
    DESCRIBE(TechIconView, (), _background, _icon, _lockIcon, _shape)

    SyncAssetBlock _assets;
};

}  // namespace game
