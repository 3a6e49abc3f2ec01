// RenFangDaYang: the detail drawing of a civil-air-defence door member, as the door detail
// library keeps it: a section detail with the kind of door member it is for and its diagonal
// bars. Door members are made from it and build sized ones from themselves.
//
// Record: u8 2 | u16 kind | u16 count, u8 grade, u8 diameter of the diagonals | i32 diagonal
// length | the detail drawing's record. Every version up to 2 reads alike.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace pellimor {

class RenFangDaYang final : public DaYang {
public:
    static constexpr int kDoorRecordVersion = 2;
    static constexpr std::uint16_t kNoKind = 0;
    static constexpr std::uint16_t kSillKind = 1;
    static constexpr std::uint16_t kLintelKind = 2;
    static constexpr std::int32_t kDefaultDiagonalLength = 1100;

    // "RF_1", stirrups "C12@150", diagonals "2C16" 1100 long, no kind.
    RenFangDaYang();

    // The target's items are replaced by clones of this drawing's, and it takes the notation,
    // name and kind; its diagonals stay its own. Returns the target.
    RenFangDaYang& Clone(RenFangDaYang& target) const;
    // The same into a new drawing, which keeps the default diagonals.
    std::unique_ptr<RenFangDaYang> Clone() const;

    // "err" for a newer version, before anything changes; data cut short throws from the
    // stream.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    // Outlines, stirrups and bar dots moved by the smallest x and the smallest y of the main
    // outline's vertices, so that its bounds start at the origin; annotations stay. The main
    // outline then starts at its lowest-left vertex. Nothing without an outline.
    void PlaceByOutline() override;

    std::uint16_t kind = kNoKind;
    sys::RebarCountSpec diagonalSpec;
    std::int32_t diagonalLength = kDefaultDiagonalLength;
};

} // namespace pellimor
