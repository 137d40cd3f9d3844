// Tells what a fever has paid.
#pragma once

#include "framework/util/UnitConversion.h"
#include "game/shell/dialogs/NoticeView.h"
#include "platform/ui/Text.h"

namespace game {

// Carries the sum of all payouts of one fever, added up in Fever::Pay.
struct FeverViewData : UIArgs {
    explicit FeverViewData(int paid) : cash(paid) {}
    int cash;
};

class FeverNoticeView : public NoticeView {
public:
    void OnShow() override {
        NoticeView::OnShow();
        // A fever without stars pays nothing, yet the notice still opens and shows a zero amount.
        cashTxt->SetText("+" + UnitConversion::Convert(Data<FeverViewData>().cash));
    }

private:
    Ref<Text> cashTxt;

    DESCRIBE(FeverNoticeView, (NoticeView), cashTxt)
};

}  // namespace game
