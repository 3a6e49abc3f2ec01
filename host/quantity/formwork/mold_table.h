// MoldTable: the docked pane "模板量". For the selected objects it lists one row per stored
// formula pair of each member (one per partition it reaches) and one row per supplementary
// formwork polyline, with the area formula, the formwork area and the concrete volume, and
// a total row when there are at least two rows. A member row's area formula can be edited
// in place, which changes the floor's stored formula. "复制表" copies the table as HTML.
//
// Rows keep ids, not pointers: a calculation refills the floor's lists and opening a project
// deletes every floor's record, without the pane being told, so every use looks the entry up
// again, and rows of records that were deleted are dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx/afxwinappex.h"
#include "tolvek/sys/datagrid/grid_document.h"

class FloorMoldData;
struct MoldEntry;

namespace sys {
class Entity;
class InBlockTable;
} // namespace sys

struct MoldPaneRow {
    int source = 0;             // 0 a member's stored entry, 1 a formwork polyline
    std::uint64_t objectId = 0; // the member or the polyline
    int partition = 0;          // the entry's partition (0 for polylines)
    std::wstring ownArea;       // a polyline row's own formulas (edits change only these)
    std::wstring ownVolume;
    double area = 0; // evaluated; the largest double marks a failed formula
    double volume = 0;
    int cachedHeight = 0;
};

class MoldTable : public CDockablePane, public sys::DataGridView::Document {
public:
    static constexpr UINT kCopyTableCommand = 32870;

    MoldTable();
    ~MoldTable() override;

    // Rebuilds the rows from the objects (of the current floor's database); without a
    // current floor everything stays as it was.
    void SetSelection(sys::Entity* const* objects, int count);
    // "复制表": the rows (the total row too, not the headers) to the clipboard as HTML.
    void CopyTable();
    // The table as the HTML fragment CopyTable puts on the clipboard.
    std::string TableHtml();

    const std::vector<MoldPaneRow>& Rows();
    double TotalArea() const { return totalArea_; }
    double TotalVolume() const { return totalVolume_; }
    sys::DataGridView& Grid() { return grid_; }
    // The cell text as the grid shows it.
    std::wstring CellText(int column, int row);

    // ---- sys::DataGridView::Document ----
    int GetColumnCount() override { return 4; }
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int, int) override {}
    int GetCellFlags(int column, int row) override;
    void GetCellText(int column, int row, sys::DataGridView::TextBuffer* out) override;
    void SetCellText(int column, int row, const std::wstring& text) override;
    int GetCellAlignment(int column, int) override { return column == 1 ? 4 : 5; }
    IDWriteTextFormat* GetCellFont(int, int) override { return font_; }
    std::uint32_t GetCellBackColor(int column, int row) override;
    int GetTitleHeight() override { return 0; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCopyTable();
    DECLARE_MESSAGE_MAP()

private:
    // The stored entry behind a member row, or null when it is gone.
    MoldEntry* EntryOf(const MoldPaneRow& row);
    const std::wstring* AreaText(const MoldPaneRow& row);
    // Forgets the rows when the store's records they came from were deleted.
    void DropStaleRows();
    sys::InBlockTable* Floor();

    IDWriteTextFormat* font_ = nullptr;
    int widths_[4] = {150, 600, 80, 80};
    std::uint64_t floorId_ = 0;
    std::uint64_t generation_ = 0;
    sys::DataGridView grid_;
    HWND gridWindow_ = nullptr;
    std::vector<MoldPaneRow> rows_;
    double totalArea_ = 0;
    double totalVolume_ = 0;
};
