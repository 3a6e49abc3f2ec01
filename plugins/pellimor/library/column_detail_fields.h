// What a column detail (柱大样) holds beyond the detail drawing: its core stirrup, the
// elevation range it applies in, its column type, the letter after its stirrup notation and
// its embedded steel sections; their stream record, texts and the two list orders.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

struct SteelSectionPoint {
    float x = 0.0F;
    float y = 0.0F;
};

struct ColumnDetailFields {
    static constexpr std::uint8_t kRecordVersion = 7;
    static constexpr std::int32_t kFoundation = INT_MIN;  // shown as "基础"
    static constexpr std::int32_t kTop = INT_MAX;         // shown as "顶"

    sys::RebarAltSpacingSpec coreStirrup;  // all zero: none
    std::int32_t bottomElevation = 0;
    std::int32_t topElevation = 3000;
    std::uint8_t columnType = 0;
    std::uint8_t stirrupSuffix = 0;
    std::vector<std::vector<SteelSectionPoint>> steelSections;

    // The version byte and the fields; the detail drawing's record follows.
    void Write(sys::MemoryStream& stream) const;
    // Throws "err" for a version above 7 and for data cut short (from the stream). A core
    // stirrup that is not whole afterwards is cleared.
    void Read(sys::MemoryStream& stream);

    std::wstring BottomText() const;
    std::wstring TopText() const;
    std::wstring ColumnTypeText() const;
    // Metres, rounded to whole millimetres; a text with no number and no "0" in it means the
    // foundation (bottom) or the top. A level past what the int32 millimetres hold is refused:
    // the elevation stays.
    void SetBottomFromText(const std::wstring& text);
    void SetTopFromText(const std::wstring& text);
};

// "name bottom～top": the key of a detail in every list. The name is kept whole, however
// long.
std::wstring DetailListText(const std::wstring& name, const ColumnDetailFields& fields);

// The elevation order: the lower bottom first, then the lower top.
bool CompareDetailElevations(const ColumnDetailFields& a, const ColumnDetailFields& b);

// The natural name order: KZ2 before KZ10, KZ1 before KZ1a, KZ1-2 before KZ1-10; equal
// names by their elevations.
bool CompareDetailNames(const std::wstring& nameA, const ColumnDetailFields& a, const std::wstring& nameB,
                        const ColumnDetailFields& b);

} // namespace pellimor
