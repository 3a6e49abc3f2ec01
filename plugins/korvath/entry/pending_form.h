// STUB: a side-panel or settings form whose content belongs to code that has not landed yet
// (the beam tables, free rebar, footing, pile-cap, strip-footing, haunch, numbering and
// roof-slab forms, and the three settings pages). It is an empty form built in code, so that
// the module's panels and pages already have their owners and lifetimes; each is replaced by
// its real form class when that code lands.
#pragma once

#include "tolvek/ui/control/form.h"

namespace korvath {

class PendingForm final : public ui::Form {
public:
    explicit PendingForm(const wchar_t* caption) { SetText(caption); }
};

} // namespace korvath
