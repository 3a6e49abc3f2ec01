// ZhuSection: what a column is on its floor apart from its plan geometry: where its bottom
// and top lie against the floor, its densified stirrup zones, its stirrup notations, member
// name and cover, and what it stands on. Every column holds one by value.
//
// Stream form (version 8): u8 8 | i32 topDeduction | var bottomOffset, topOffset,
// bottomDenseLength, topDenseLength, footingThickness | u8 flags | u8 topMode | stirrupSpec
// 6 raw bytes | coreStirrupSpec 4 raw bytes | footingStirrupSpec 3 raw bytes | text name |
// var stirrupCover | u8 stirrupSuffix. Older versions: below 5 no flags, below 7 no mode,
// 2 an older 5-byte stirrup notation and below 2 none, up to 3 a 3-byte core notation,
// below 6 no footing notation, below 8 no suffix.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

// ZhuSection::footingThickness codes besides a thickness.
constexpr std::int32_t kStandsOnColumn = 1;
constexpr std::int32_t kStandsOnBeam = 2;

struct ZhuSection {
    static constexpr int kRecordVersion = 8;

    std::int32_t topDeduction = 0;      // depth of the joint at the top, taken off the clear height
    std::int32_t bottomOffset = 0;      // against the floor's bottom elevation
    std::int32_t bottomDenseLength = 0; // 下加密
    std::int32_t topDenseLength = 0;    // 上加密
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    std::uint8_t stirrupSuffix = 0; // 0 none, 1 "B", 2 "T", 3 "E"
    sys::RebarAltSpacingSpec coreStirrupSpec;
    sys::RebarSpacingSpec footingStirrupSpec;
    std::wstring name;
    std::int32_t stirrupCover = 0; // 0: the project's
    // A thickness of the foundation below; 1 on a column, 2 on a beam; negative: the
    // thickness assumed while nothing is found.
    std::int32_t footingThickness = -500;
    std::uint8_t flags = 0;         // bit 0: the column serves as a foundation support
    std::int32_t topOffset = 0;     // against the floor's top
    std::uint8_t topMode = 0;       // 0 the floor top, 1 the roof above, 2 its own floor's roof

    ZhuSection();

    // |storey height + topOffset - bottomOffset| on the floor.
    std::int32_t Height(std::uint64_t floorId) const;
    // The floor's bottom elevation + bottomOffset.
    std::int32_t BottomElevation(std::uint64_t floorId) const;
    // The footing thickness in force: an assumed one as its magnitude, 0 on a column or beam.
    std::int32_t FoundationThickness() const;
    // An assumed thickness stays assumed; the codes of a column or beam below are kept.
    void SetFoundationThickness(std::int32_t thickness);
    std::int32_t TopOffset(bool asMode) const { return asMode ? topMode : topOffset; }
    void SetTop(std::int32_t value, bool asMode);
    // The thickness shown: the magnitude of an assumed one, 0 on a column or beam.
    std::int32_t FootingThicknessValue() const;
    void SetFootingThickness(std::int32_t value);

    // Bit 0 of the flags.
    bool IsFoundationSupport() const { return (flags & 1) != 0; }
    // 0 clears the whole flags byte, 1 sets bit 0, other values do nothing.
    void SetFoundationSupport(int n);
    // A count notation ("4C10": count, grade 1 to 10, diameter) keeps its grade and diameter
    // with the count as the spacing part; else a valid spacing notation is kept; else the
    // notation is cleared.
    void SetFoundationStirrupText(const wchar_t* text);
    // The footing-zone stirrups as text: a spacing part above 49 as a spacing notation ("C8@100"),
    // a smaller one as a count notation with the spacing part as the count ("4C8").
    void FoundationStirrupText(std::wstring* text) const;

    bool Equals(const ZhuSection& other) const;
    void Write(sys::WriteStream& stream) const;
    // "err" for a version above 8 or a record cut short.
    void Read(sys::ReadStream& stream);
};

} // namespace pellimor
