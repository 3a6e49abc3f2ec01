#pragma once
// PrintTableForm: the rebar list print form over the members picked for printing, a
// modeless window with its options above the table of print rows. This first form has the
// output box (the "Quarnel PDF" printer, "写入料表", "打印到文件"), "份数", "打印封面",
// "仅箍筋", the partition drop-down (only on a floor with partitions) and the print button;
// the toolbar of label and check buttons, the category check-tree, the printers of the
// system and the header canvas are the form's later work.

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "host/print/print_rows.h"
#include "host/print/print_table.h"
#include "platform/afx/wnd.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace sys {
class PartitionTask;
}

namespace host::print {

class PrintTableForm : public CWnd {
public:
    static constexpr int kOutputBox = 255;
    static constexpr int kPrintButton = 261;
    static constexpr int kCopiesBox = 260;
    static constexpr int kCoverCheck = 262;
    static constexpr int kStirrupCheck = 263;
    static constexpr int kPartitionBox = 256;

    PrintTableForm(const std::uint64_t* ids, int count);
    ~PrintTableForm() override;

    // Makes the window owned by owner; false when it could not be made. Throws "err"
    // without an open document, as the rows do.
    bool CreateForm(CWnd* owner);
    // The print button.
    void OnPrint();

    PrintRowSet& Rows() { return rows_; }
    ui::DataGridView& Grid() { return grid_; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void Rebuild();
    void OnPartitionChange();
    std::wstring ControlText(int id) const;

    PrintRowSet rows_;
    PrintTable table_;
    ui::DataGridView grid_;
    std::tm createdAt_{};
    HWND controls_[6] = {};
    HWND partitionBox_ = nullptr;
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
