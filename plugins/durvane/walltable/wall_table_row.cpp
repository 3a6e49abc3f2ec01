/*
 * Builds, stores, reads back and shows one row of the wall table. A new row takes its range from
 * the database's current floor. Write and Read handle the fields in the same order, so a change in
 * one needs the matching change in the other. The text functions work on one side of the bar rows
 * at a time, and a clamped row count keeps them inside the nine-element array. Elevations are
 * whole millimetres, with the two int32 extremes standing for the open ends.
 */
#include "plugins/durvane/walltable/wall_table_row.h"

#include <cmath>
#include <cstdio>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/readable_grade.h"
#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// A notation that its shown text gives back.
bool Valid(const sys::RebarAltSpacingSpec& spec) {
    return spec.Spec().IsValid() && IsReadableGrade(spec.Spec().grade) && spec.Spacing() > 0;
}

sys::RebarAltSpacingSpec& Side(QiangLayerSpec& layer, bool horizontal) {
    return horizontal ? layer.horizontal : layer.vertical;
}

const sys::RebarAltSpacingSpec& Side(const QiangLayerSpec& layer, bool horizontal) {
    return horizontal ? layer.horizontal : layer.vertical;
}

// The second diameter as far as it is shown: none when it equals the first ("C10/10@200" is
// shown "C10@200").
int ShownSecondDiameter(const sys::RebarAltSpacingSpec& spec) {
    return spec.HasSecondDiameter() ? spec.secondDiameterByte : 0;
}

// Alike as shown, so that rows showing the same text are shown once.
bool SameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && ShownSecondDiameter(a) == ShownSecondDiameter(b) && a.word == b.word;
}

std::wstring Text(const sys::RebarAltSpacingSpec& spec) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// Clamps the count to 1..9, so that row 0 can be shown whatever rowCount holds: 0 gives 1, 12
// gives 9.
int RowsUsed(const WallTableRow& row) {
    return row.rowCount < 1 ? 1 : (row.rowCount > WallTableRow::kMaxRows ? WallTableRow::kMaxRows : row.rowCount);
}

} // namespace

WallTableRow::WallTableRow() {
    rows.fill(QiangLayerSpec::Default());
    sys::Database* database = OpenDatabase();
    // Floor id 0 counts as no floor, and the range then stays 0 to 0. A floor with bottom 3600 and
    // height 3000 gives 3600 to 6600.
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    int height = 0, bottom = 0;
    if (floor != 0 && GetFloorInfo(floor, nullptr, &height, &bottom)) {
        from = bottom;
        to = bottom + height;
    }
}

void WallTableRow::Write(sys::WriteStream& s) const {
    s.WriteByte(kVersion);
    s.WriteWString(name.c_str());
    s.WriteVarInt(thickness);
    // Held to 0..9, because Read throws on a larger count.
    const int used = rowCount < 0 ? 0 : (rowCount > kMaxRows ? kMaxRows : rowCount);
    // Two equal rows are stored once, and Read turns a count of 1 back into two rows.
    const int n = rowCount == 2 && QiangLayerSpec::Equals(rows[0], rows[1]) ? 1 : used;
    s.WriteVarInt(n);
    for (int i = 0; i < n; ++i) {
        WriteAltSpacingSpec(s, rows[static_cast<std::size_t>(i)].vertical);
        WriteAltSpacingSpec(s, rows[static_cast<std::size_t>(i)].horizontal);
    }
    sys::WriteTieSpec(s, tieSpec);
    s.WriteVarInt(from);
    s.WriteVarInt(to);
}

void WallTableRow::Read(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    name = ReadText(s);
    thickness = s.ReadVarInt();
    const std::int32_t n = ReadVarCount(s);
    // Checked before the loop, since n indexes the fixed array of nine.
    if (n > kMaxRows) throw "err";
    rowCount = n == 1 ? 2 : n;
    for (int i = 0; i < n; ++i) {
        rows[static_cast<std::size_t>(i)].vertical = ReadAltSpacingSpec(s);
        rows[static_cast<std::size_t>(i)].horizontal = ReadAltSpacingSpec(s);
    }
    // rowCount is already 2 here, so the second row needs the same notations as the first.
    if (n == 1) rows[1] = rows[0];
    tieSpec = sys::ReadTieSpec(s);
    if (version > 2) {
        from = s.ReadVarInt();
        to = s.ReadVarInt();
    }
}

// Rows of C12@200 and C12@200 give "C12@200"; rows of C12@200 and C14@200 give "C12@200+C14@200".
// The two sides are judged separately, so one may be joined while the other is short.
std::wstring FormatRebarLayers(const WallTableRow& row, bool horizontal) {
    const int used = RowsUsed(row);
    bool allEqual = true;
    for (int i = 1; i < used; ++i)
        allEqual = allEqual && SameSpec(Side(row.rows[static_cast<std::size_t>(i)], horizontal), Side(row.rows[0], horizontal));
    if (allEqual) return Text(Side(row.rows[0], horizontal));
    std::wstring text;
    for (int i = 0; i < used; ++i) {
        if (i > 0) text += L"+";
        text += Text(Side(row.rows[static_cast<std::size_t>(i)], horizontal));
    }
    return text;
}

bool ParseRebarLayers(WallTableRow& row, bool horizontal, const std::wstring& text) {
    if (text.find(L'+') == std::wstring::npos) {
        const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(text.c_str());
        if (!Valid(spec)) return true;
        for (int i = 0; i < RowsUsed(row); ++i) Side(row.rows[static_cast<std::size_t>(i)], horizontal) = spec;
        return true;
    }
    std::size_t start = 0;
    // Runs over the array and not over rowCount, which stays as it is: with rowCount 2 a third
    // part goes to rows[2] and is not shown.
    for (int k = 0; k < WallTableRow::kMaxRows; ++k) {
        const std::size_t plus = text.find(L'+', start);
        const std::wstring part = text.substr(start, plus == std::wstring::npos ? std::wstring::npos : plus - start);
        const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(part.c_str());
        if (Valid(spec)) Side(row.rows[static_cast<std::size_t>(k)], horizontal) = spec;
        if (plus == std::wstring::npos) break;
        start = plus + 1;
    }
    return true;
}

// The two extremes are tested first, or they would be shown as numbers of metres. 3600 gives
// "3.600" and -450 gives "-0.450".
std::wstring ElevationText(std::int32_t value) {
    if (value == WallTableRow::kFoundation) return L"基础";
    if (value == WallTableRow::kTop) return L"顶";
    wchar_t text[32] = {};
    std::swprintf(text, 32, L"%0.3f", value / 1000.0);
    return text;
}

std::optional<std::int32_t> ReadElevationText(bool top, std::wstring_view text) {
    const std::optional<std::int32_t> level = sys::CutToMillimetres(sys::ReadImeDecimal(text));
    if (!level) return std::nullopt;
    // A typed "0.000" contains the digit 0 and stays level 0, while "顶" also reads as 0 but has no
    // such digit. The end is chosen by top and not by the word.
    if (*level == 0 && text.find(L'0') == std::wstring_view::npos)
        return top ? WallTableRow::kTop : WallTableRow::kFoundation;
    return level;
}

} // namespace durvane
