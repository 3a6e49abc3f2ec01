// HyperFrom_FengDing: the top-closing dialog (封顶) that the 墙封顶 command shows modally. Its
// check turns the only-unconnected flag over through the drop-down's own handler; 确定 takes the
// cover and the hook length and closes with 1, on which the command goes on; a cover refused is
// named in a message box and the dialog stays open on the cover kept. The window's close
// button ends it with 0 and stores nothing typed.
#pragma once

#include "plugins/durvane/forms/form_feng_ding.h"
#include "tolvek/ui/hyper/hyper_form.h"

namespace durvane {

class HyperFrom_FengDing final : public ui::HyperForm {
public:
    enum ElementId { kOnlyUnconnected = 1, kTopCover = 4, kHookLength = 5, kOk = 6 };

    // The module's values.
    HyperFrom_FengDing();
    explicit HyperFrom_FengDing(FengDingValues& values);
    ~HyperFrom_FengDing() override;

    // Fills the elements from the values. It stands in for the hyper form's own load: no Load
    // event, and the markup's size is kept as it is.
    void OnLoad() override;
    void OnCommand(int id, int code) override;

    // Never shown: its check handler is the dialog's.
    Form_FengDing fengDing;
};

} // namespace durvane
