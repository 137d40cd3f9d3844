// Makes the horizontal scroll view on its node snap to one page at a time.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIElement.h"

namespace game {

class ScrollPageView : public Component, public IDragHandler {
public:
    Delegate<void(int)> OnSelectPage;
    Action onMove;
    int order = 0;  // the padding on either side
    int spacing = 0;
    int jumpDistance = 0;  // the last step of a drag that turns the page, in pixels
    DESCRIBE(ScrollPageView, (), order, spacing, jumpDistance)

    void Init() { _content = Node().GetComponent<ScrollView>()->content; }
    Ref<RectTransform> Content() const { return _content; }
    // Measures the content's children afresh and goes to the first.
    void RefreshView();
    void ScrollToPage(int index);

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    int NearestPage() const;

    Ref<RectTransform> _content;
    std::vector<int> _pages;  // the content's anchored x for each
    int _selectPage = 0;
    Tween _action;
};

}  // namespace game
