// QueryForm::WeightTable: the steel weight table of the rebar statistics: one row per bar
// specification (grade, then diameter), one column per member family or floor, the row
// totals under "总计" and a total row when there are several specifications. Built once
// from the bars of the chosen members or floors (rebar_statistics.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/quantity/query_form.h"
#include "host/quantity/shape_weight_draw.h"
#include "host/quantity/sketch_length_rules.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/ui/grid/data_grid_document.h"

namespace sys {
class InDatabase;
}

class QueryForm::WeightTable final : public ui::DataGridView::Document {
public:
    // Weights in kg, one per column name and the row total last; kMissing where a column has
    // no bars. The total row carries the zero specification.
    static constexpr double kMissing = -1.0;
    struct SpecRow {
        std::vector<double> weights;
        sys::GradeDiameter spec;
        bool total = false;
    };

    // What a build reads besides the database: the project's name, the floors chosen in the
    // floor list (bottom first) and the length rules of the bars.
    struct Source {
        std::wstring projectName;
        std::vector<std::uint64_t> selectedFloors;
        SketchLengthRulesSource lengthRules = ActiveSketchLengthRules;
    };

    std::vector<SpecRow> rows;
    std::vector<std::wstring> columns;
    int symbolFont = 0;
    int plainFont = 0;
    int boldFont = 0;
    std::wstring title;

    // Builds both tables from the open document; throws "err" without one. handles and
    // count choose the scope as QueryForm's constructor does.
    void Build(const std::uint64_t* handles, int count, std::vector<JointMark>* joints);
    void Build(sys::InDatabase& database, const Source& source, const std::uint64_t* handles, int count,
               std::vector<JointMark>* joints);

    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override { return row == 0 ? 40 : 30; }
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    int GetCellFont(int column, int row) override;
};
