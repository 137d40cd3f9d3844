/*
 * Derives one live state from the awake, retired, enabled and active flags. Refresh compares it
 * with the last and raises OnEnable or OnDisable on a change, so callers only set flags and
 * refresh.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    if (_retired) return;
    Retire();
    Expire();
    _node->Release(*this);
}

void Component::Wake() {
    if (_awake || _retired) return;
    Guard([this] { Awake(); });
    _awake = true;
    Refresh();
}

void Component::Refresh() {
    const bool live = _awake && !_retired && _enabled && _node->ActiveInHierarchy();
    if (std::exchange(_live, live) == live) return;
    if (live && !std::exchange(_enlisted, true)) Scene::Enlist(*this);
    Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    // Already marked retired, a live component gets its OnDisable here, before OnDestroy.
    Refresh();
    if (_awake) Guard([this] { OnDestroy(); });
}

}  // namespace platform
