#include "host/print/print_joint_rows.h"

#include <string>

#include "host/print/print_row_cells.h"
#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebarrows/rebar_row.h"

namespace host::print {

CoverService::Rows PrintJointRows(const std::vector<PrintRow>& rows, const sys::PartitionObj* partition) {
    std::vector<JointMark> marks;
    ShapeWeightDraw measure(&marks);
    ShapeDraw draw(&measure, 10000, 10000, false);
    for (const PrintRow& row : rows) {
        if (row.kind == PrintRowKind::Bar && row.bar) {
            sys::GradeDiameter spec;
            row.bar->GetGradeDiameter(&spec);
            measure.SetDiameterAndCount(spec.Diameter(), PrintRowBarTotal(row, partition));
            row.bar->DescribeShapeIn(&draw, 10000, 10000, partition);
        } else if (row.kind == PrintRowKind::StoredRow && row.storedRow && !row.storedRow->shape.empty()) {
            measure.SetDiameterAndCount(row.storedRow->gradeDiameter.Diameter(), PrintRowBarTotal(row, partition));
            draw.FreeShape(row.storedRow->shape.data(), static_cast<int>(row.storedRow->shape.size()), 0, 1);
        }
    }
    CoverService::Rows out;
    out.reserve(marks.size());
    for (const JointMark& mark : marks) out.emplace_back(mark.text, std::to_wstring(mark.count));
    return out;
}

} // namespace host::print
