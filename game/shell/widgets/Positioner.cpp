/*
 * Init sums up the heights of the entries to note where each name begins, and PositionForName
 * moves the content there, at once or as a tween. Init has to run again when entries change.
 */
#include "game/shell/widgets/Positioner.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UITweens.h"

namespace game {

namespace {

constexpr float ShortestTween = 0.001f;
constexpr float Overshoot = 100;

}  // namespace

void Positioner::Init() {
    _scrollView = Node().GetComponent<ScrollView>();
    // Without a scroll view the node's own rectangle is what moves.
    _content = _scrollView ? _scrollView->content : &Rectangle();
    RebuildLayout();
    _positions.clear();
    float above = 0;
    for (const Ref<SceneObject>& entry : _content->Node().Children()) {
        // Of entries with the same name the first one counts.
        _positions.emplace(entry->Name(), above);
        // A hidden entry takes no room in the list.
        if (entry->ActiveSelf()) above += RectTransform::Of(*entry).Height();
    }
}

void Positioner::RebuildLayout() { LayoutGroup::Rebuild(Node()); }

void Positioner::PositionForName(const std::string& name, float duration) {
    const auto found = _positions.find(name);
    if (name.empty() || found == _positions.end()) return;
    _move.Kill();
    if (_scrollView) _scrollView->StopMovement();
    if (duration < ShortestTween) {
        _content->SetAnchoredY(std::min(found->second, _content->Height() - _content->Parent()->Height()));
    } else {
        // With content 1000 high in a view of 400, a glide may end at up to 700, while the instant
        // jump stops at 600.
        const float end = _content->Height() - _scrollView->Rectangle().Height() + Overshoot;
        _move = Tween(this, AnchoredYTo(_content, std::min(found->second, end), duration));
    }
}

}  // namespace game
