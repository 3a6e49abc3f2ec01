// TableViewPane: the docked pane "钢筋料表". It lists the bars that members computed, member by
// member and category by category, in a six-column grid (specification, sketch, cut length,
// count, remark, weight), followed by the shared bar groups; the pane is the grid's table
// model and takes every edit back. Users add rows of their own under a category; the
// database keeps them (the member's manual rows, stored in "料表.lb").
//
// The bars and members belong to the database, which frees and replaces them on every
// recalculation, undo and redo. So a row holds ids, never pointers: every use looks the bar
// and the member up again, a bar that is not stored is found again through its member, and
// a manual row is used only while its member's table still holds it. When the model changes
// the rows are built again from the members listed (OnModelChanged).
//
// Files: table_view_pane.cpp (window, fill, selection, rows added and deleted),
// table_view_pane_cells.cpp (the table model: sizes, texts, sketches, edits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/frame/rebar_member.h"
#include "platform/afx/afxwinappex.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"

class RebarListGroups;

namespace sys {
class DocumentA;
class HandledObject;
class InDatabase;
class RebarRow;
class ZrRebarBase;
} // namespace sys

class TableViewPane : public CDockablePane, public ui::DataGridView::Document {
public:
    static constexpr int kBarRow = 0;
    static constexpr int kHeaderRow = 1;
    static constexpr int kAddedRow = 2;
    // Commands of the pop-up "料表".
    static constexpr UINT kAddRowCommand = 1;
    static constexpr UINT kDeleteRowCommand = 2;
    static constexpr UINT kMenuResource = 338;

    // Where a row's bar is found: a stored bar by its id; a bar its member does not store by
    // the member and its place among the member's loose bars.
    struct BarRef {
        std::uint64_t id = 0;
        std::uint64_t looseMember = 0;
        std::int32_t looseIndex = -1;
    };

    struct Row {
        std::int32_t height = 0; // measured, 96-DPI pixels; 0 not yet
        std::int32_t kind = kBarRow;
        std::wstring lengthText;
        std::wstring weightText;
        // Bar row: its bar; header row: the category's first bar; added row: the bar of the
        // row it was added below.
        BarRef bar;
        std::uint64_t member = 0;
        // The bar's category ("*" for none) as the row was built.
        std::wstring category;
        // Added row: its record in the database's manual rows; checked before every use.
        const sys::RebarRow* added = nullptr;
        bool closesCategory = false;
    };

    TableViewPane();
    ~TableViewPane() override;

    // Appends the rows of the members not listed yet and of the shared groups, and attaches
    // the rows to the grid again; answers the bar rows added (group items included). Without
    // an open document nothing is added.
    int FillFromEntries(const RebarMemberList& entries);
    // The view's selection: with flag 0, the first bar row of the last selected entity is
    // highlighted and selected.
    void SelectRowOfEntity(int count, int flag);
    // Empties the rows and the listed members.
    void Clear();
    // The model changed (a commit, an undo, a redo): the rows are built again from the
    // members of every fill so far, so that no row refers to a bar that is gone.
    void OnModelChanged();

    // The pop-up's commands on the grid's first selected row.
    void AddRowBelow();
    void DeleteRow();
    // 0 no pop-up on the row, 1 the pop-up with only "在下方添加行", 2 the whole pop-up.
    int MenuStateOfRow(int row) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Row>& Rows() const { return rows_; }
    ui::DataGridView& Grid() { return grid_; }
    // The UI scale the frame chose for the pane's grid.
    void SetGridScale(float scale) { gridScale_ = scale; }
    float GridScale() const { return gridScale_; }
    void AdjustLayout() override;

    // ---- ui::DataGridView::Document ----
    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;
    int GetCellKind(int column, int row) override;
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellFont(int column, int row) override;
    bool OnCellDoubleClick(int column, int row) override;
    int GetCellBackColor(int column, int row) override;
    void DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) override;
    void SetSketchValue(const wchar_t* text, int column, int row, int tag) override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // ---- the model behind the rows ----
    sys::DocumentA* OpenDocument() const;
    // The open document's database; null without one.
    sys::InDatabase* Database() const;
    // Rows built from another database than the open one are dropped.
    void DropRowsOfOtherDatabase();
    sys::ZrRebarBase* BarOf(const BarRef& ref) const;
    sys::HandledObject* MemberOf(const Row& row) const;
    // The added row's record while its member's table still holds it.
    sys::RebarRow* AddedOf(const Row& row) const;
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }

    // ---- fill ----
    struct Entry {
        std::uint64_t member = 0;
        std::vector<std::uint64_t> ids;
        std::vector<sys::ZrRebarBase*> loose;
    };
    int Fill(const std::vector<Entry>& entries);
    void AppendAddedRows(const Row& reference);
    // The members' entries collected again from the database.
    std::vector<Entry> Collect(const std::vector<std::uint64_t>& members) const;
    void MarkListed(std::uint64_t id) const;

    // ---- cells ----
    void MeasureRow(int row);
    void SetWeight(Row& row, std::uint32_t cutLength);
    std::wstring HeaderText(const Row& row) const;
    std::wstring CountText(const Row& row) const;
    void HighlightRow(int row);
    std::uint64_t HighlightIdOf(const Row& row) const;

    ui::DataGridView grid_;
    std::vector<Row> rows_;
    std::vector<std::uint64_t> listed_;
    // The members of every fill, fill by fill, to build the rows again from.
    std::vector<std::vector<std::uint64_t>> fills_;
    const sys::InDatabase* filledFrom_ = nullptr;
    int symbolFont_ = 0;
    int textFont_ = 0;
    int headerFont_ = 0;
    int lastHighlighted_ = -1;
    float gridScale_ = 1.0f;
    bool rebuilding_ = false;
};
