// The base of the six panels from which a room is built or upgraded. It draws the room's name, pictures and offer, and
// turns the offer's buttons into the panel's own events.
//
// A panel draws everything anew from the room's data, from OnShow on, so it cannot miss what happens while it loads.
#pragma once

#include "game/rooms_ui/panels/RoomView.h"
#include "game/rooms_ui/parts/UpgradeOffer.h"

namespace game {

class RoomPanel : public RoomView {
public:
    void OnShow() override;
    void OnClickEvent(std::string_view button) override;

    // What the handlers tell every open panel.

    virtual void RefreshView();
    // That room, which may be another, has reached its next level.
    virtual void UpgradeView(int roomId);
    virtual void UpgradeAddonView(int /*addonId*/) {}
    virtual void OnCashChange() { _offer->OnCashChange(); }

protected:
    // `require` carries a RoomRequireEventArg, `close` nothing, and the others an UpgradeRoomEventArg.
    struct PanelEvents {
        EventID close, upgrade, finish, speedUp;
        std::optional<EventID> require;
    };
    explicit RoomPanel(PanelEvents events) : RoomView(events.close), _events(events) {}

    void RefreshPreviews();

private:
    void PostWhile(RoomStatus status, EventID event) const;

    Ref<Image> _roomIcon;
    Ref<Text> _roomNameTxt;
    OptionalRef<Text> _roomDescTxt;
    Ref<UpgradeOffer> _offer;
    DESCRIBE(RoomPanel, (), _roomIcon, _roomNameTxt, _roomDescTxt, _offer)

    PanelEvents _events;
};

}  // namespace game
