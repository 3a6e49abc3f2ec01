#pragma once
// PrintTableForm: the rebar list print form over the members picked for printing, a
// modeless window with its options toolbar above the table of print rows: "构件" (the
// category check-tree), the partition drop-down (only on a floor with partitions), "仅箍筋",
// "打印封面", "查看封面", the output box ("写入料表", "打印到文件", then the printers), "份数"
// and the print button; the header canvas with the title, project and position between the
// toolbar and the table.

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "host/print/components_form.h"
#include "host/print/cover_service.h"
#include "host/print/print_rows.h"
#include "host/print/print_table.h"
#include "host/print/toolbar_check.h"
#include "platform/afx/tool_bar.h"
#include "platform/afx/wnd.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/shape/shape_control.h"

namespace sys {
class PartitionTask;
}

namespace host::print {

class PrintTableForm : public CWnd, public CoverService {
public:
    static constexpr int kOutputBox = 255;
    static constexpr int kPrintButton = 261;
    static constexpr int kCopiesBox = 260;
    static constexpr int kViewCover = 262;
    static constexpr int kStirrupCheck = 263;
    static constexpr int kPartitionBox = 256;
    static constexpr int kMembersButton = 32801;
    static constexpr UINT kToolBarId = 325;

    PrintTableForm(const std::uint64_t* ids, int count);
    ~PrintTableForm() override;

    // Makes the window owned by owner; false when it could not be made. Throws "err"
    // without an open document, as the rows do.
    bool CreateForm(CWnd* owner);
    // The print button.
    void OnPrint();

    PrintRowSet& Rows() { return rows_; }
    ui::DataGridView& Grid() { return grid_; }
    ui::ShapeControl& Header() { return header_; }
    // The header canvas's texts: 1 the title, 2 the project, 3 the position. An edit is
    // trimmed; an edited position makes the title again.
    static int HeaderText(std::uint16_t id, void* form, wchar_t* buffer);
    static void SetHeaderText(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*);
    CMFCToolBar& ToolBar() { return toolBar_; }
    // The toolbar's items by command (the check items without one by their text); null
    // when there is none.
    CMFCToolBarButton* Item(UINT id) const;
    ToolBar_Check* CoverCheck() const;
    ToolBar_Check* StirrupCheck() const;
    // The entries of the output box, in order.
    std::vector<std::wstring> OutputChoices() const;
    // The category check-tree under "构件"; it rebuilds the rows when it closes after a change.
    ComponentsForm* OpenCategoryTree();
    // The output entry chosen when a form last printed, for the whole process.
    static int& RememberedOutput();
    // The list title from the building, the checked categories and the partition; every
    // row build runs it.
    void UpdateTitle();
    // Where the pipe's short messages show (screen pixels).
    POINT TipPoint() const;
    const std::wstring& Title() const { return title_; }
    const std::wstring& PositionText() const { return positionText_; }

    // What the cover page reads of this list while the form's window exists.
    void ProjectText(std::wstring& out) override { out += projectText_; }
    void BuildingText(std::wstring& out) override;
    void FloorText(std::wstring& out) override { out += positionText_; }
    void ListTitle(std::wstring& out) override { out += title_; }
    int SameFloorCount() override;
    void WeightTable(CoverService::Rows& out) override;
    void JointTable(CoverService::Rows& out) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Layout(int width, int height);
    // The header canvas under the toolbar, as wide as the grid's content; placed when the
    // form shows and after each zoom step of the grid.
    void PlaceHeader();
    void Rebuild();
    void ReportSkippedBars();
    void OnPartitionChange();
    std::wstring ControlText(int id) const;

    PrintRowSet rows_;
    PrintTable table_;
    ui::DataGridView grid_;
    ui::ShapeControl header_;
    HWND mainWindow_ = nullptr; // disabled while the form is open
    int barHeight_ = 0;
    std::tm createdAt_{};
    void FillToolBar();
    void RebuildRowsOnly();

    CMFCToolBar toolBar_;
    int coverIndex_ = -1;
    int stirrupIndex_ = -1;
    std::wstring title_ = L"钢筋料表";
    std::wstring projectText_;
    std::wstring positionText_;
    std::wstring projectFolder_;
    sys::PartitionTask* partitions_ = nullptr; // the current floor's, while the form is open
};

// The partition drop-down's entries: "不分区", then each partition's name, or "分区" and its
// number when it has none; empty for a floor without partitions.
std::vector<std::wstring> PartitionChoiceTexts(const sys::PartitionTask* partitions);

// The view's hook: shows a print form over the members; false when nothing was shown.
bool ShowRebarPrintForm(const std::uint64_t* handles, int count, CWnd* view);
// The form shown last, or null; closing destroys it (the host does so before it ends).
PrintTableForm* ShownRebarPrintForm();
void CloseRebarPrintForm();

} // namespace host::print
