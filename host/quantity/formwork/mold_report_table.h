// MoldTableForm::MTable: the table document behind the formwork report's grid: one floor's
// formwork (模板量) or concrete (砼量) report, or the building's totals. Member formulas can
// be edited in place (the floor's stored formula changes), which recomputes the partition
// subtotal and the summary rows and can be undone step by step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/quantity/formwork/mold_report_row.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "tolvek/sys/datagrid/grid_document.h"

class FloorMoldData;

namespace sys {
class InBlockTable;
}

class MoldTableForm::MTable : public sys::DataGridView::Document {
public:
    enum Mode : int { kFormwork = 0, kConcrete = 1 };

    struct UndoRecord {
        std::wstring oldText;
        std::wstring* formula = nullptr;
        int topRow = 0;
        int row = 0;
    };

    // ---- sys::DataGridView::Document ----
    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;
    int GetCellFlags(int column, int row) override;
    void GetMergedRange(int column, int row, sys::DataGridView::Range* out) override;
    void GetCellText(int column, int row, sys::DataGridView::TextBuffer* out) override;
    void SetCellText(int column, int row, const std::wstring& text) override;
    int GetCellAlignment(int column, int row) override;
    IDWriteTextFormat* GetCellFont(int column, int row) override;
    std::uint32_t GetCellTextColor(int column, int row) override;
    std::uint32_t GetCellBackColor(int column, int row) override;
    int GetTitleHeight() override;
    void PaintTitle(sys::DataGridView::GridViewRenderer* renderer, float width, float height) override;

    // The cell text as the grid shows it.
    std::wstring CellText(int column, int row);
    // What printing and export call the report: the text of its first cell, with the
    // characters a file name cannot hold made "_", as it is proposed for a file.
    std::wstring DocumentName();
    // The formula column (1 formwork, 2 concrete) and the value column (the last one).
    int FormulaColumn() const { return mode == kConcrete ? 2 : 1; }
    int ValueColumn() const { return mode == kConcrete ? 3 : 2; }

    // Empties the rows and the undo stack.
    void Reset();
    // Recomputes the subtotal of the row's partition and the summary rows at the top.
    void Recompute(int row);
    // Takes back the last edit ("撤销"); nothing when there is none.
    void Undo();
    // Evaluates a formula with no variables; false when it cannot be evaluated.
    static bool Evaluate(const std::wstring& text, double& value);

    int mode = kFormwork;
    std::vector<MoldReportRow> rows;
    sys::InBlockTable* floor = nullptr; // floor reports only
    FloorMoldData* floorData = nullptr; // floor reports only; edits need it
    IDWriteTextFormat* titleFont = nullptr;
    IDWriteTextFormat* boldFont = nullptr;
    IDWriteTextFormat* normalFont = nullptr;
    // 0-2 the formwork report's columns, 3-6 the concrete report's.
    int columnWidths[7] = {100, 700, 100, 200, 200, 400, 100};
    std::wstring title;
    // Under the title of a floor report whose formulas are out of date: which members, and
    // how to recompute them.
    std::wstring notice;
    std::vector<UndoRecord> undo;

private:
    int* WidthOf(int column);
    bool IsEditable(int row) const;
    // "分区%d", or the name of the floor's partition path k when it has one.
    std::wstring PartitionName(int partition) const;
};
