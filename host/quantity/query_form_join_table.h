// QueryForm::JoinTable: the joint statistics table, one row per joint kind and diameter
// ("套筒25") with its count, under the title row and the header row "规格", "数量".
#pragma once

#include <string>
#include <vector>

#include "host/quantity/query_form.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/ui/grid/data_grid_document.h"

class QueryForm::JoinTable final : public ui::DataGridView::Document {
public:
    // Joint texts longer than this are cut in the table.
    static constexpr int kMaxJointText = 19;

    std::vector<JointMark> rows;
    std::wstring title;

    int GetColumnCount() override { return 2; }
    int GetRowCount() override { return static_cast<int>(rows.size()) + 2; }
    int GetColumnWidth(int column) override { return column < 0 ? 40 : 200; }
    int GetRowHeight(int row) override { return row == 0 ? 40 : 30; }
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    int GetCellFont(int, int) override { return 0; }
};
