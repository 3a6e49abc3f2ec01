// WallTableRow: one wall type of the wall table (墙表): name, elevation range, thickness, bar
// rows and ties. Record (version 3): byte 3 | name (counted UTF-8) | var thickness | var n
// (rowCount; 1 when two equal rows) | n x {vertical notation 4 bytes, horizontal 4 bytes} |
// tie: grade, diameter, uint16 across, uint16 along | byte pattern | var from | var to.
// Versions below 3 have no range (the row keeps what it had).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

struct WallTableRow {
    static constexpr std::int32_t kFoundation = INT_MIN; // 起标高 "基础"
    static constexpr std::int32_t kTop = INT_MAX;        // 止标高 "顶"
    static constexpr int kVersion = 3;
    static constexpr int kMaxRows = 9;

    std::wstring name = L"Q1";
    std::int32_t thickness = 200;
    std::array<QiangLayerSpec, kMaxRows> rows;
    std::int32_t rowCount = 2;
    sys::RebarTieSpec tieSpec = sys::RebarTieSpec::FromText(L"C12@600x600梅");
    std::int32_t from = 0;
    std::int32_t to = 0;

    // Every row "C12@200"; the range of the current floor (0 and 0 without one).
    WallTableRow();

    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);

    bool operator==(const WallTableRow& o) const {
        return name == o.name && thickness == o.thickness && rows == o.rows && rowCount == o.rowCount &&
               tieSpec.Equals(o.tieSpec) && from == o.from && to == o.to;
    }
};

// The notations of the chosen side (horizontal or vertical) of rows 1..rowCount: row 1 alone
// when the others show the same text, else all joined by "+".
std::wstring FormatRebarLayers(const WallTableRow& row, bool horizontal);
// Without "+" a valid notation goes to every row 1..rowCount; with "+" part k to row k + 1
// (invalid parts, parts of grade code 10, which is shown "J" and so would not read back, and
// parts past the ninth change nothing). Always true.
bool ParseRebarLayers(WallTableRow& row, bool horizontal, const std::wstring& text);

// 起标高 and 止标高 as shown: "基础", "顶", else metres "%0.3f".
std::wstring ElevationText(std::int32_t value);
// 起标高 (top false) or 止标高 (top true) as typed or drawn: the leading decimal number of
// metres cut to the millimetre ("3.600m" 3600); a 0 read from a text without the digit 0 (基础,
// 顶, a blank, any word) is that end. Nothing is said; nothing is given for a level past what
// 32-bit millimetres hold, which would wrap.
std::optional<std::int32_t> ReadElevationText(bool top, std::wstring_view text);

} // namespace durvane
