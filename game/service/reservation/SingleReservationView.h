// The appointments as a pager of cards, with the time to the next offers and the video that brings them at once.
#pragma once

#include "framework/ui/UIController.h"
#include "game/service/reservation/SingleReservationItemView.h"
#include "game/shell/widgets/ScrollPageView.h"

namespace game {

class SingleReservationManager;

struct SingleReservationViewData : UIArgs {
    explicit SingleReservationViewData(Ref<const SingleReservationManager> source) : manager(std::move(source)) {}
    Ref<const SingleReservationManager> manager;
};

class SingleReservationView : public UIController, public IPointerHandler {
public:
    // The middle two carry the appointment's serial.
    enum class Events { Close, ReservationAccepted, AwardAccepted, Refresh };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // A press shrinks the current card a little.
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerCancel(const PointerEvent& event) override { OnPointerUp(event); }

    void ReloadView();
    void RefreshLimit();
    void RefreshUpdateReservationTime();
    void RefreshCell(int serial);
    void RefreshPreparationTime(int serial, double time);

    // Where the current card's rewards fly from.
    Vector3 GetTotalCashPosition() const { return _selected ? _selected->RewardPosition() : Vector3(); }
    Vector3 GetGemRewardPosition() const { return _selected ? _selected->GemRewardPosition() : Vector3(); }

private:
    using Card = Ref<SingleReservationItemView>;

    const SingleReservationManager& Manager() const { return *Data<SingleReservationViewData>().manager; }
    Card TakeCard();
    Card CardOf(int serial) const;
    void OnSelectTask(int page);
    void OnUnSelectTask();
    void PostForCurrentCard(Events event, int serial);

    Ref<ScrollPageView> _scrollRect;
    Asset<Template> _reservationTemplate;
    std::vector<Ref<Image>> _pots;
    Asset<Sprite> _potSelected, _potUnSelected;
    Ref<Text> _refreshTime, _refreshText;
    Ref<ButtonObject> _refreshBtn;
    Ref<SceneObject> _notReservationNode, _refreshLoading, _taskList, _cacheRoot;
    DESCRIBE(SingleReservationView, (), _scrollRect, _reservationTemplate, _pots, _potSelected, _potUnSelected,
             _refreshTime, _refreshText, _refreshBtn, _notReservationNode, _refreshLoading, _taskList, _cacheRoot)

    std::vector<Card> _itemList;
    Card _selected;
    bool _shrink = false;
};

}  // namespace game
