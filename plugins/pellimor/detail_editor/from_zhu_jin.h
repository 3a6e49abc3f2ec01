// From_ZhuJin: the drop-down grid of a detail editor's bar-type box. Column 1 holds the
// grades A to F, columns 2 and 3 the diameters 10-20 and 22-40; a grade click changes the
// grade and keeps the pop-up open, a diameter click takes the diameter and closes it. After
// every click that is not on a grade the box shows the target as a letter spec ("C25").
#pragma once

#include <string>

#include "platform/windows.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class From_ZhuJin final : public ui::ToolBar::ToolBarDropDown {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 6;

    // 100 by 120 scaled, no target.
    From_ZhuJin();
    ~From_ZhuJin() override;

    // The owner sets it before the pop-up can open (not owned).
    void SetTarget(sys::GradeDiameter* target) { target_ = target; }
    sys::GradeDiameter* Target() const { return target_; }
    // The box whose text follows the clicks (not owned).
    void SetOwnerItem(ui::ToolBar::ToolBarTextBox* item) { ownerItem_ = item; }
    // The target with a letter grade; empty without a target or for an invalid one.
    std::wstring SpecText() const;

    // The cell strictly containing (x, y) on a pop-up of that client size: column 0-2 and
    // row 0-5, false on a border or outside.
    static bool CellAt(int width, int height, int x, int y, int* column, int* row);
    // Column 0: the grade number (row + 1); columns 1 and 2: the diameter.
    static int CellValue(int column, int row);
    // The cell's rectangle on a pop-up of that client size.
    static RECT CellRect(int width, int height, int column, int row);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;

    const RECT& HoverRect() const { return hover_; }

private:
    void Paint();
    void InvalidateCell(int column, int row);

    sys::GradeDiameter* target_ = nullptr;
    ui::ToolBar::ToolBarTextBox* ownerItem_ = nullptr;
    RECT hover_{0, 0, 0, 0};
};

} // namespace pellimor
