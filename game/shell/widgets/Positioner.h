// Jumps a vertical list to the entry of a name.
#pragma once

#include <map>
#include <string>

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIElement.h"

namespace game {

class Positioner : public UIElement {
public:
    // Lays the list out and notes where its entries begin.
    void Init();
    void RebuildLayout();
    void PositionForName(const std::string& name, float duration);

private:
    std::map<std::string, float> _positions;
    Ref<RectTransform> _content;
    Ref<ScrollView> _scrollView;
    Tween _move;
};

}  // namespace game
