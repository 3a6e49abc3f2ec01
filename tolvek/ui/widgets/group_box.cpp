// ui::GroupBox: the button's parameters with the group-box style.
#include "tolvek/ui/widgets/group_box.h"

namespace ui {

void GroupBox::GetCreateParams(CreateParams& params) {
    Button::GetCreateParams(params);
    params.style |= BS_GROUPBOX;
}

} // namespace ui
