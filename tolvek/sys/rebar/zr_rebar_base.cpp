/*
 * Supplies neutral answers for bars that override nothing; the partition variants forward to the
 * plain virtual calls.
 */
#include "tolvek/sys/rebar/zr_rebar_base.h"

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

GradeDiameter* ZrRebarBase::GetGradeDiameter(GradeDiameter* out) const {
    // With a null out nothing is filled and null comes back.
    if (out) {
        out->grade = 1;
        out->diameter = 8;
    }
    return out;
}

int ZrRebarBase::GetCount(std::uint16_t* multiplier, int) const {
    // The multiplier is optional; when given, its old value is overwritten.
    if (multiplier)
        *multiplier = 0;
    return 0;
}

void ZrRebarBase::AppendDescription(std::wstring*) const {}

void ZrRebarBase::CategoryText(std::wstring*) const {}

int ZrRebarBase::Kind() const { return 0; }

void ZrRebarBase::DescribeShape(Perform*, int, int) const {}

bool ZrRebarBase::ApplyListEdit(int, const wchar_t*) { return false; }

// Dispatch is virtual: if an override of GetCount answers 3, this answers 3 for any partition.
int ZrRebarBase::GetCountIn(std::uint16_t* multiplier, const PartitionObj*) const { return GetCount(multiplier, 0); }

void ZrRebarBase::DescribeShapeIn(Perform* visitor, int width, int height, const PartitionObj*) const {
    DescribeShape(visitor, width, height);
}

} // namespace sys
