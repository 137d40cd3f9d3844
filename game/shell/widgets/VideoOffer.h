// Keeps a button that plays a video in step with the ads: while no video is ready, the button is off and its loading
// marker shows. With a `page`, the offer is reported to analytics the first time that it is seen with a video ready,
// and again at each redraw of a view that counts its redraws as showings.
#pragma once

#include "game/Namespace.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"

namespace game {

class VideoOffer : public Component {
public:
    // False keeps the button off although a video is ready.
    bool available = true;

    // A redraw of its view: with a video ready, the offer is reported once more.
    void Refresh();

private:
    void Update() override;

    Ref<Button> _button;
    OptionalRef<SceneObject> _loading;
    std::string _page;
    DESCRIBE(VideoOffer, (), _button, _loading, _page)

    bool _upTrack = false;
};

}  // namespace game
