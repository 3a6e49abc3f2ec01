// The property rows of the door detail windows (the library and the member's editor): 名称,
// 箍筋, 斜筋 and 斜筋长度 of the detail shown, in a property grid. An accepted value goes into
// the detail at once (Apply).
#pragma once

#include "plugins/pellimor/detail_editor/shu_xin_string.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace pellimor {

class DaYang_Quick;
class RenFangDaYang;

class DoorDetailRows {
public:
    DoorDetailRows();

    // The rows take the detail's values and the grid is filled again in their order.
    void Show(const RenFangDaYang& detail);
    // The grid emptied.
    void Clear();
    // The rows' texts into the detail: a stirrup notation that differs (ignoring case) also
    // becomes the view's notation for new stirrups; the diagonals; the length (the whole
    // number at the start of its text, 0 for none). True when the name changed.
    bool Apply(RenFangDaYang& detail, DaYang_Quick& canvas);
    // Every row fires handler when it accepted a value.
    void SetChangeHandler(const ui::EventHandler& handler);

    ui::PropertyGrid grid;
    ShuXinString name{L"名称", L" ", {}, ShuXinString::kFreeText, false};
    ShuXinString stirrups{L"箍筋", L" ", {}, ShuXinString::kGradeDiameter, false};
    ShuXinString diagonals{L"斜筋", L" ", {}, ShuXinString::kGradeDiameter, false};
    ShuXinString diagonalLength{L"斜筋长度", L" ", {}, ShuXinString::kFreeText, false};
};

} // namespace pellimor
