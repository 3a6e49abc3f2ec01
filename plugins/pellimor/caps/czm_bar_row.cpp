/*
 * Holds the work that bars laid in rows have in common: comparing, storing, spacing out, merging
 * and editing. The functions take plain row vectors and a spacing spec, so the owning bar keeps
 * its own data and passes it in. WriteRows and ReadRows must keep the same field order.
 */
#include <cmath>
#include "plugins/pellimor/caps/czm_bar_row.h"

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/caps/cap_row_offsets.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

bool CZM_BarRow::IsSame(const CZM_BarRow& other) const {
    return spread == other.spread && start.Subtract(other.start).LengthSquared() < 10 &&
           end.Subtract(other.end).LengthSquared() < 10;
}

sys::Point2d CZM_BarRow::Normal() const {
    return end.Subtract(start).Normalized().Perpendicular();
}

// Rows are matched by position, so the same rows in another order do not compare equal.
bool SameRows(const std::vector<CZM_BarRow>& a, const std::vector<CZM_BarRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].IsSame(b[i])) return false;
    return true;
}

void WriteRows(sys::WriteStream& s, const std::vector<CZM_BarRow>& rows) {
    // The count is stored in 16 bits; checking it first means nothing is written for a list that
    // does not fit.
    if (rows.size() > 0xFFFF) throw "err";
    s.WriteUInt16(static_cast<std::uint16_t>(rows.size()));
    for (const CZM_BarRow& row : rows) {
        s.WriteVarInt(row.spread);
        s.WritePoint2d(row.start);
        s.WritePoint2d(row.end);
    }
}

std::vector<CZM_BarRow> ReadRows(sys::ReadStream& s) {
    std::vector<CZM_BarRow> rows;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        CZM_BarRow row;
        row.spread = s.ReadVarInt();
        row.start = s.ReadPoint2d();
        row.end = s.ReadPoint2d();
        rows.push_back(row);
    }
    return rows;
}

int RowBarOffsets(const sys::RebarSpacingSpec& spec, const std::vector<CZM_BarRow>& rows,
                  std::vector<std::vector<double>>& lists) {
    std::vector<std::int32_t> spreads;
    spreads.reserve(rows.size());
    for (const CZM_BarRow& row : rows) spreads.push_back(row.spread);
    return CapRowBarOffsets(spec.Spacing(), spreads, lists);
}

void MergeRowsFrom(std::vector<CZM_BarRow>& rows, int spacing, const std::vector<CZM_BarRow>& other) {
    if (other.empty()) return;
    const CZM_BarRow& o = other.front();
    for (CZM_BarRow& r : rows) {
        const sys::Point2d d1 = o.start.Subtract(r.start);
        const sys::Point2d d2 = o.end.Subtract(r.end);
        // Equal shifts at both ends mean that the two rows are parallel and equally long, within a
        // tolerance of 10.
        if (d1.Subtract(d2).LengthSquared() >= 100) continue;
        const double x = d1.Dot(r.Normal());
        // x is the signed distance across the row. With spacing 150 and spread 600, a row at 700
        // is 100 beyond the edge, under 160, so the spread becomes 700; a row at 800 does not
        // join.
        if (std::abs(r.spread - x) < spacing + 10) {
            r.spread = static_cast<std::int32_t>(std::trunc(x));
            return;
        }
    }
    rows.insert(rows.end(), other.begin(), other.end());
}

bool ApplyRowListEdit(int code, const wchar_t* text, sys::RebarSpacingSpec& spec, std::wstring& name) {
    if (text == nullptr) return false;
    // The high byte of the code is the column and the low byte is ignored.
    if ((code & 0xFF00) == 0x400) {
        const sys::GradeDiameter bar = sys::GradeDiameter::FromText(text);
        if (!bar.IsValid()) return false;
        spec.SetSpec(bar.grade, bar.Diameter());
        return true;
    }
    if ((code & 0xFF00) != 0x500) return false;
    name = sys::TrimBlanks(text);
    return true;
}

} // namespace pellimor
