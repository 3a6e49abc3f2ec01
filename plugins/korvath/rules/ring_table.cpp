/*
 * Builds the default stirrup tables for each layout and finds the stirrups of a beam in a table. A
 * lookup picks a row by kind, width condition or both, picks a column by testing the beam's height
 * or width against the header cells, and then turns the header position into an index into the
 * row's specs. That index holds only while the header keeps the number of leading cells its layout
 * expects, two for layout 0 and one for the others, so the header and the layout must change
 * together.
 */
#include "plugins/korvath/rules/ring_table.h"

#include <algorithm>

#include "plugins/korvath/rules/condition_text.h"

namespace korvath {

namespace {

// Grade 3 is the one the notation writes as C, so Stirrup(8, 2) stands for C8@100/200(2). The
// empty second bar means the normal zone has no bar of its own.
StirrupSpec Stirrup(int diameter, int legs)
{
    StirrupSpec spec;
    spec.Set(RebarSpec{3, static_cast<std::uint8_t>(diameter)}, RebarSpec{}, 100, 200, legs);
    return spec;
}

// For layout 0 this is the second leading cell; the callers put 梁类型 in front of it. The default
// case serves layout 3 and the unknown layout.
const wchar_t* LeadingHeaderText(RingLayout layout)
{
    switch (layout) {
    case kRingKindWidthHeight:
    case kRingWidthHeight:
        return L"梁宽/梁高";
    case kRingKindWidth:
        return L"梁类型/梁宽";
    case kRingKind:
        return L"梁类型";
    default:
        return L"梁类型/梁高";
    }
}

} // namespace

bool RingRow::HasKind(BeamKind kind) const
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void Ring_Table::ResetDefaults(RingLayout newLayout)
{
    rows.clear();
    header.clear();
    conditions.clear();
    enabled = false;
    layout = newLayout;

    if (newLayout == kRingKindWidthHeight || newLayout == kRingWidthHeight || newLayout == kRingKindWidth) {
        if (newLayout == kRingKindWidthHeight) header = {L"梁类型", L"梁宽/梁高"};
        else header = {LeadingHeaderText(newLayout)};
        for (const wchar_t* cell : {L"≤500", L"≤700", L"≤900", L"≤1100", L">1100"}) header.push_back(cell);
        conditions = {L"≤300", L"≤600", L"≤800", L"≤1100", L">1100"};
        // Diameters go by column and legs by row: row 2, column 3 gets C10 with 6 legs.
        const int diameters[5] = {8, 8, 10, 10, 12};
        const int legs[5] = {2, 4, 6, 8, 8};
        const bool withKinds = newLayout != kRingWidthHeight;
        for (int r = 0; r < 5; ++r) {
            RingRow row;
            for (int c = 0; c < 5; ++c) {
                // The widest beams take a ninth leg from 900 mm of height on.
                const int rowLegs = (r == 4 && c >= 2) ? 9 : legs[r];
                row.specs.push_back(Stirrup(diameters[c], rowLegs));
            }
            if (withKinds) {
                if (r < 3) row.kinds = {kBeamKindKL, kBeamKindLL, kBeamKindL};
                else row.kinds = {kBeamKindXTL};
            }
            rows.push_back(row);
        }
        return;
    }

    // LL stands in all three rows; the lookup for this layout stops at the first match, so LL gets
    // the two-legged row.
    if (newLayout == kRingKind) {
        header = {L"梁类型", L"配筋"};
        const BeamKind all[] = {kBeamKindKL, kBeamKindLL, kBeamKindL};
        rows.push_back(RingRow{{Stirrup(6, 2)}, {std::begin(all), std::end(all)}});
        rows.push_back(RingRow{{Stirrup(6, 4)}, {kBeamKindLL}});
        rows.push_back(RingRow{{Stirrup(6, 8)}, {kBeamKindLL}});
        // Empty conditions keep this list as long as the rows.
        conditions.assign(rows.size(), L"");
        return;
    }

    header = {LeadingHeaderText(newLayout), L"≤300", L"≤600", L">600"};
    const std::vector<StirrupSpec> specs = {Stirrup(6, 2), Stirrup(8, 4), Stirrup(8, 8)};
    // The lookup for these layouts takes the last row that names the kind: LL gets the third row,
    // KL and L the second.
    rows.push_back(RingRow{specs, {kBeamKindKL, kBeamKindLL, kBeamKindL}});
    rows.push_back(RingRow{specs, {kBeamKindKL, kBeamKindL}});
    rows.push_back(RingRow{specs, {kBeamKindLL}});
    conditions.assign(rows.size(), L"");
}

void Ring_Table::SetLayout(RingLayout newLayout)
{
    if (newLayout == layout) return;
    // Leaving layout 0 drops its extra first cell, so that 梁宽/梁高 moves to position 0 and is the
    // one renamed below. A header left empty gets a cell to rename.
    if (layout == kRingKindWidthHeight && !header.empty()) header.erase(header.begin());
    if (header.empty()) header.emplace_back();
    header[0] = LeadingHeaderText(newLayout);
    if (newLayout == kRingKindWidthHeight) header.insert(header.begin(), L"梁类型");
    layout = newLayout;
}

int Ring_Table::BestConditionColumn(int value, std::size_t first) const
{
    int best = kConditionNotMet;
    int column = -1;
    // A distance of 0 cannot be bettered, so the scan stops there; on a tie the earlier cell
    // stays.
    for (std::size_t i = first; i < header.size() && best != 0; ++i) {
        const int distance = ConditionDistance(value, header[i]);
        if (distance < best) {
            best = distance;
            column = static_cast<int>(i);
        }
    }
    return column;
}

bool Ring_Table::Lookup(BeamKind kind, int width, int height, StirrupSpec* out) const
{
    const RingRow* row = nullptr;
    int specIndex = -1;

    if (layout == kRingKind) {
        for (const RingRow& r : rows) {
            if (r.HasKind(kind)) {
                row = &r;
                break;
            }
        }
        specIndex = 0;
    } else if (layout == kRingKindWidthHeight || layout == kRingWidthHeight) {
        int best = kConditionNotMet;
        // A row without a condition at its index cannot be chosen.
        for (std::size_t i = 0; i < rows.size() && i < conditions.size() && best != 0; ++i) {
            if (layout == kRingKindWidthHeight && !rows[i].HasKind(kind)) continue;
            const int distance = ConditionDistance(width, conditions[i]);
            if (distance < best) {
                best = distance;
                row = &rows[i];
            }
        }
        const int column = BestConditionColumn(height, 1);
        // With the default layout 0 header, a height of 650 meets ≤700 in cell 3, which is spec 1
        // after the two leading cells.
        if (column >= 0) specIndex = column - (layout == kRingKindWidthHeight ? 2 : 1);
    } else {
        // Layouts 2 and 3, and a layout read as unknown, which is taken as layout 3.
        for (const RingRow& r : rows) {
            if (r.HasKind(kind)) row = &r;
        }
        const int column = BestConditionColumn(layout == kRingKindWidth ? width : height, 1);
        if (column >= 0) specIndex = column - 1;
    }

    // A row may hold fewer specs than the header has columns; a column past its end counts as not
    // found.
    if (row == nullptr || specIndex < 0 || static_cast<std::size_t>(specIndex) >= row->specs.size()) return false;
    *out = row->specs[static_cast<std::size_t>(specIndex)];
    return true;
}

} // namespace korvath
