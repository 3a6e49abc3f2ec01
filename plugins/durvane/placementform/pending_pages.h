// STUB: the section page (剖面图, the wall sections that reach the current floor) of the
// placement form is the page of its own later work, the section tab. It stands here as an
// empty page so that the form has its tabs.
#pragma once

#include "tolvek/ui/widgets/group_box.h"

namespace durvane {

class QiangPmt_Control final : public ui::GroupBox {
public:
    // STUB: lists nothing yet.
    void RefreshSections() {}
};

} // namespace durvane
