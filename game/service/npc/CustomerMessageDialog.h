// A speech bubble that pops up over a customer, stays a while and then hands itself back.
#pragma once

#include <string>

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Text;
}

namespace game {

class CustomerMessageDialog : public Component {
public:
    void Show(Ref<SceneObject> target, const std::string& text);

    Delegate<void(CustomerMessageDialog&)> onDone;

private:
    void LateUpdate() override;

    Ref<SceneObject> _target;
    Ref<Text> _content;
    Ref<SceneObject> _bubble;
    DESCRIBE(CustomerMessageDialog, (), _content, _bubble)
};

}  // namespace game
