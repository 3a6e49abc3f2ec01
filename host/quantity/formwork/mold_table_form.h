// MoldTableForm "报表": the modal formwork report. A tree on the left lists the current
// building's floors, each with its "模板量" (formwork area) and "砼量" (concrete volume)
// reports, and "总计" with both summed over all floors; the grid on the right shows the chosen
// report. The toolbar prints, exports to xlsx and undoes formula edits.
//
// Index: the form and the tree in mold_table_form.cpp; the floor report and the building
// totals in mold_report_build.cpp; printing in mold_report_print.cpp; the xlsx export in
// mold_report_export.cpp; the table document in mold_report_table.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/view/splitter_window.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/image_list.h"
#include "platform/afx/tool_bar.h"
#include "platform/afx/tree_ctrl.h"
#include "tolvek/sys/datagrid/data_grid_view.h"

class FloorMoldData;

// Toolbar commands of the report.
enum MoldReportCommand : UINT {
    kMoldReportPrint = 261,  // "打印"
    kMoldReportExport = 262, // "导出Excel文件"
    kMoldReportUndo = 263,   // "撤销"
};

// Member families by the first character of the display name: 柱 0, 墙 1, 梁 2, 板 3, 基 4,
// anything else 5.
int MoldFamily(const wchar_t* displayName);
// "柱", "墙", "梁", "板", "基础", "其它".
const wchar_t* MoldFamilyName(int family);

// The footer of a printed page: "第%d页，共%d页".
std::wstring MoldPageFooter(int page, int total);

class MoldTableForm : public CDialogEx {
public:
    class MTable;

    // Page layout of a print job, in device pixels.
    struct PrintLayout {
        RECT page{};
        int columnWidths[4] = {};
        int dpiX = 0;
        int dpiY = 0;
        int currentPage = 0;
        int totalPages = 0;
        HFONT bold = nullptr;
        HFONT regular = nullptr;
        HFONT titleFont = nullptr;
    };

    // Named totals of the building report, in the order of first appearance.
    using NamedTotals = std::vector<std::pair<std::wstring, double>>;

    explicit MoldTableForm(CWnd* parent = nullptr);
    ~MoldTableForm() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The reports (they also run without the form's window, for printing and export).
    void ShowFloor(FloorMoldData& data, int mode);
    void ShowTotals(int mode);

    // "打印": print setup, then every page of the shown report.
    void Print();
    // Lays out (draw false: only measures) one page from firstRow; answers the first row of
    // the next page, which is always past firstRow while rows remain.
    int PrintPage(HDC dc, bool draw, PrintLayout& layout, int firstRow);
    // The title, the report's notice of members out of date or not measured (in red, wrapped
    // across the page) and the project line at the top of the first page; answers the height
    // used.
    int PrintHeading(HDC dc, bool draw, PrintLayout& layout, int y);
    // "导出Excel文件": asks for a path and writes the report as an xlsx workbook.
    void ExportExcel();
    // The workbook of the shown report written to the path; false when it could not be.
    bool WriteWorkbook(const wchar_t* path);

    MTable& Table() { return *table_; }
    CTreeCtrl& Tree() { return tree_; }
    CMFCToolBar& Toolbar() { return toolbar_; }
    sys::DataGridView& Grid() { return grid_; }
    HTREEITEM CurrentItem() const { return currentItem_; }
    // The tree click's work for an item (the hit test aside).
    void ShowItem(HTREEITEM item);
    const NamedTotals& FormworkTotals() const { return formworkTotals_; }
    const NamedTotals& ConcreteTotals() const { return concreteTotals_; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnTreeClick(NMHDR* header, LRESULT* result);
    void OnPrint();
    void OnExport();
    void OnUndo();
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    void LayoutChildren(int cx, int cy);

    CMFCToolBar toolbar_;
    CSplitter splitter_;
    CTreeCtrl tree_;
    CImageList treeImages_; // 0 模板量, 1 砼量
    HWND gridWindow_ = nullptr;
    sys::DataGridView grid_;
    HTREEITEM currentItem_ = nullptr;
    std::unique_ptr<MTable> table_;
    NamedTotals formworkTotals_;
    NamedTotals concreteTotals_;
};

// The ribbon's "查看报表": runs the report modally over the main window when a document is
// open.
void ShowMoldReport();
