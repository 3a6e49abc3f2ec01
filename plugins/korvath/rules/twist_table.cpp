/*
 * Fills the side-bar table with defaults and answers lookups in it. Lookup first picks a row by
 * beam kind and width, then a column by web or beam height, and copies the spec where they meet.
 * Rows and conditions are matched by index, and value columns start at header cell 2, so specs[k]
 * belongs to header[k + 2]. The two flags change how a lookup reads the table, not the stored
 * specs.
 */
#include "plugins/korvath/rules/twist_table.h"

#include "plugins/korvath/rules/condition_text.h"

namespace korvath {

namespace {

// Kinds other than KL, L and LL can use just the rows marked for all beams; an unknown row type
// serves LL alone.
bool RowAllowed(const TwistRow& row, BeamKind kind)
{
    // Coupling beams have a table of their own, every row of which is theirs.
    if (kind == kBeamKindLL) return true;
    switch (row.beamType) {
    case TwistRow::kAllBeams:
        return true;
    case TwistRow::kFrameBeams:
        return kind == kBeamKindKL;
    case TwistRow::kNonFrameBeams:
        return kind == kBeamKindL;
    default:
        return false;
    }
}

} // namespace

void Twist_Table::ResetDefaults()
{
    header = {L"梁类型", L"梁宽/腹板高", L"≤500", L"≤700", L"≤900", L"≤1100", L">1100"};
    conditions = {L"≤200", L"≤400", L"≤600", L"≤800", L">800"};
    rows.clear();
    for (int i = 0; i < 5; ++i) {
        const int diameter = 10 + 2 * i;
        TwistRow row;
        // Four counts plus the spaced spec below make five specs, one for each height condition in
        // the header.
        for (int count : {2, 4, 6, 8}) {
            SideBarSpec spec;
            spec.SetCount(3, diameter, count, false);
            row.specs.push_back(spec);
        }
        SideBarSpec spaced;
        spaced.SetSpacing(3, diameter, 200, false);
        row.specs.push_back(spaced);
        rows.push_back(row);
    }
    enabled = false;
    flags = 0;
}

void Twist_Table::SetSingleSide(bool on)
{
    flags = static_cast<std::uint8_t>(on ? (flags | kSingleSide) : (flags & ~kSingleSide));
}

void Twist_Table::SetUseBeamHeight(bool on)
{
    flags = static_cast<std::uint8_t>(on ? (flags | kBeamHeight) : (flags & ~kBeamHeight));
    UpdateHeightHeader();
}

void Twist_Table::UpdateHeightHeader()
{
    // A table without a second header cell has no label to change.
    if (header.size() < 2) return;
    header[1] = UseBeamHeight() ? L"梁宽/高" : L"梁宽/腹板高";
}

bool Twist_Table::Lookup(int width, int height, int slabThickness, SideBarSpec* out, BeamKind kind,
                         int minWebHeight) const
{
    int value = height;
    if (!UseBeamHeight()) {
        value = height - slabThickness;
        // The minimum applies to the web height alone; a lookup by beam height does not test it.
        if (value < minWebHeight) return false;
    }

    // The smallest distance wins, and on a tie the earlier row stays because the comparison is
    // strict. A distance of 0 cannot be beaten, so it ends the scan.
    int best = kConditionNotMet;
    std::size_t rowIndex = rows.size();
    for (std::size_t i = 0; i < rows.size() && best != 0; ++i) {
        if (!RowAllowed(rows[i], kind)) continue;
        // A table read from a damaged file may have fewer conditions than rows.
        if (i >= conditions.size()) break;
        const int distance = ConditionDistance(width, conditions[i]);
        if (distance < best) {
            best = distance;
            rowIndex = i;
        }
    }
    if (rowIndex == rows.size()) return false;

    best = kConditionNotMet;
    std::size_t column = header.size();
    for (std::size_t i = 0; i < header.size() && best != 0; ++i) {
        const int distance = ConditionDistance(value, header[i]);
        if (distance < best) {
            best = distance;
            column = i;
        }
    }
    // Cells 0 and 1 are labels; a match there has no spec.
    if (column == header.size() || column < 2) return false;
    const std::vector<SideBarSpec>& specs = rows[rowIndex].specs;
    if (column - 2 >= specs.size()) return false;

    *out = specs[column - 2];
    // Doubles the caller's copy, capped at what 16 bits hold: 40000 becomes 65535, not a wrapped
    // 14464. A spacing has no count to double.
    if (SingleSide() && !out->IsEmpty() && !out->IsSpacingForm()) {
        const int both = 2 * out->number;
        out->number = static_cast<std::uint16_t>(both > 0xFFFF ? 0xFFFF : both);
    }
    return true;
}

} // namespace korvath
