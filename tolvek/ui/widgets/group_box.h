// ui::GroupBox: the framed caption that groups controls, a "BUTTON" with BS_GROUPBOX.
#pragma once

#include "tolvek/ui/widgets/button.h"

namespace ui {

class GroupBox : public Button {
public:
    void GetCreateParams(CreateParams& params) override;
};

} // namespace ui
