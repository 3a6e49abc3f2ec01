// STUB: the section page (剖面图, the wall sections that reach the current floor) and the
// opening page (墙洞) of the placement form are pages of their own later work: the section tab
// and the wall-opening tab. They stand here as empty pages so that the form has its five tabs.
#pragma once

#include "tolvek/ui/widgets/group_box.h"

namespace durvane {

class QiangPmt_Control final : public ui::GroupBox {
public:
    // STUB: lists nothing yet.
    void RefreshSections() {}
};

class QiangDong_Control final : public ui::GroupBox {};

} // namespace durvane
