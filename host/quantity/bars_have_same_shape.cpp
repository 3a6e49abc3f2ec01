/*
 * Matches two bars by narrowing down: kind, grade and diameter first, then counts if asked, and
 * only then their shape records. Both records are taken with the same cell and partition, so that
 * a difference between them comes from the bars. Records with a nonzero ValueA are matched by
 * their values and end items, the others over their items in one direction or the other.
 */
#include "host/quantity/bars_have_same_shape.h"

#include "host/quantity/shape_draw2.h"
#include "host/quantity/shape_record.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace {

// Records are taken in a square cell, so that cell-dependent choices are the same for both.
constexpr int kRecordSide = 600;

bool SameSpecification(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2) {
    sys::GradeDiameter spec1, spec2;
    bar1.GetGradeDiameter(&spec1);
    bar2.GetGradeDiameter(&spec2);
    return spec1.grade == spec2.grade && spec1.diameter == spec2.diameter;
}

} // namespace

bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, const sys::PartitionObj* partition,
                       bool compareCounts) {
    ShapeDraw2 record1;
    ShapeDraw2 record2;
    return BarsHaveSameShape(bar1, bar2, partition, compareCounts, record1, record2);
}

// The early returns leave the caller's records untouched or only the first one filled, so their
// content afterwards is no result to rely on.
bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, const sys::PartitionObj* partition,
                       bool compareCounts, ShapeDraw2& record1, ShapeDraw2& record2) {
    if (bar1.Kind() != bar2.Kind())
        return false;
    if (!SameSpecification(bar1, bar2))
        return false;
    if (compareCounts) {
        // Only the returned counts decide; the multipliers are received but not compared.
        std::uint16_t multiplier1 = 0, multiplier2 = 0;
        if (bar1.GetCountIn(&multiplier1, partition) != bar2.GetCountIn(&multiplier2, partition))
            return false;
    }
    // A bar that describes nothing leaves the record as a new one is.
    record1.FreeShape(nullptr, 0, 0, 0);
    bar1.DescribeShapeIn(&record1, kRecordSide, kRecordSide, partition);
    // A ranged bar stands for bars of differing lengths; merged by count alone it would lie.
    if (!compareCounts && ShapeRecord::HasRange(record1))
        return false;
    record2.FreeShape(nullptr, 0, 0, 0);
    bar2.DescribeShapeIn(&record2, kRecordSide, kRecordSide, partition);
    if (record1.Form() != record2.Form())
        return false;
    // One nonzero ValueA is enough to enter, so a valued record against an unvalued one fails on
    // the values below.
    if (record1.ValueA() != 0 || record2.ValueA() != 0) {
        if (record1.ValueA() != record2.ValueA() || record1.ValueB() != record2.ValueB())
            return false;
        const int n1 = record1.Count(), n2 = record2.Count();
        // Without items there are no ends to index: counts 0 and 0 match, 0 and 3 do not.
        if (n1 <= 0 || n2 <= 0)
            return n1 == n2;
        return ShapeRecord::SameEnds(record1.Items()[0], record1.Items()[n1 - 1], record2.Items()[0],
                                     record2.Items()[n2 - 1]);
    }
    if (record1.Count() != record2.Count())
        return false;
    // Both calls below read the same number of items from each record, which the count check above
    // makes valid.
    const int forward = ShapeRecord::CompareForward(record1.Items(), record2.Items(), record1.Count());
    if (forward == -1)
        return ShapeRecord::CompareReversed(record1.Items(), record2.Items(), record1.Count());
    return forward == 1;
}

// Describes the bar without a partition, so the answer concerns the bar as a whole.
bool BarHasRange(const sys::ZrRebarBase& bar) {
    ShapeDraw2 record;
    bar.DescribeShape(&record, kRecordSide, kRecordSide);
    return ShapeRecord::HasRange(record);
}
