/*
 * Compares two lists position by position and stops at the first pair that differs, reaching the
 * shapes only when grade, diameter, count and name agree.
 */
#include "host/quantity/added_bar_rows_equal.h"

#include "host/quantity/shape_record.h"
#include "tolvek/sys/rebarrows/rebar_row.h"

namespace {

bool SameShape(const sys::RebarRow& a, const sys::RebarRow& b) {
    if (a.shape.size() != b.shape.size()) return false;
    // Two empty shapes match here, so ShapeRecord is never given an empty vector's data pointer.
    if (a.shape.empty()) return true;
    const int n = static_cast<int>(a.shape.size());
    const int forward = ShapeRecord::CompareForward(a.shape.data(), b.shape.data(), n);
    // Only -1 leads to the backwards comparison; any other result except 1 means different shapes.
    if (forward == -1) return ShapeRecord::CompareReversed(a.shape.data(), b.shape.data(), n);
    return forward == 1;
}

bool SameRow(const sys::RebarRow* a, const sys::RebarRow* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->gradeDiameter.grade == b->gradeDiameter.grade && a->gradeDiameter.diameter == b->gradeDiameter.diameter &&
           a->count == b->count && a->name == b->name && SameShape(*a, *b);
}

} // namespace

bool AddedBarRowsEqual(const AddedBarRowList* a, const AddedBarRowList* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a->size() != b->size()) return false;
    // The same rows in another order compare unequal.
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!SameRow((*a)[i].get(), (*b)[i].get())) return false;
    return true;
}
