/*
 * RefreshView lays the pages out in a row and notes the content's x for each; ScrollToPage glides
 * to one of these stops. A drag halts the glide, and its end picks the neighbouring or the nearest
 * page. RefreshView has to run again when pages are added or removed.
 */
#include "game/shell/widgets/ScrollPageView.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UITweens.h"

namespace game {

namespace {

constexpr float TurnSeconds = 0.25f;

}  // namespace

void ScrollPageView::RefreshView() {
    SceneObject& content = _content->Node();
    const Ref<Row> row = content.GetComponent<Row>();
    const auto gap = static_cast<float>(spacing), side = static_cast<float>(order);
    row->padding.low.x = row->padding.high.x = side;
    row->spacing = gap;
    _pages.clear();
    if (content.ChildCount() == 0) return;

    // The first page's width stands for all. Three pages of 300 with gap 20 and side 15 give a
    // pitch of 320, a width of 970 and stops at 0, -320 and -640.
    const float pitch = RectTransform::Of(content.Child(0)).Width() + gap;
    _content->SetWidth(pitch * static_cast<float>(content.ChildCount()) - gap + 2 * side);
    for (int i = 0; i < content.ChildCount(); ++i) _pages.push_back(ToInt(-pitch * static_cast<float>(i)));
    LayoutGroup::Rebuild(content);
    ScrollToPage(0);
}

void ScrollPageView::ScrollToPage(int index) {
    if (index < 0 || index >= std::ssize(_pages)) return;
    _action.Kill();
    _selectPage = index;
    _action = Tween(this, AnchoredXTo(_content, static_cast<float>(_pages[index]), TurnSeconds, Ease::InOutSine));
    // Listeners hear of the page when the glide starts, not when it arrives.
    OnSelectPage(index);
}

void ScrollPageView::OnBeginDrag(const PointerEvent&) {
    onMove();
    _action.Kill();
}

void ScrollPageView::OnEndDrag(const PointerEvent& event) {
    if (_action.IsActive() || _pages.empty()) return;
    const auto jump = static_cast<float>(jumpDistance);
    // A fast last step to the right goes back a page and one to the left goes forward; a slower
    // one settles on the nearest.
    const int page = event.delta.x >= jump ? _selectPage - 1 : event.delta.x <= -jump ? _selectPage + 1 : NearestPage();
    ScrollToPage(std::clamp(page, 0, static_cast<int>(_pages.size()) - 1));
}

int ScrollPageView::NearestPage() const {
    const auto distance = [x = _content->AnchoredPosition().x](int page) {
        return std::abs(static_cast<float>(page) - x);
    };
    return static_cast<int>(std::ranges::min_element(_pages, {}, distance) - _pages.begin());
}

}  // namespace game
