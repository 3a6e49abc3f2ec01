// The stored record of a civil-air-defence door member (the sill and lintel classes share it,
// the record of CRenFangGouJian): the bar ids of its last computation, its section, placement,
// notations, name, lock, layer, number and colour word.
//
// Record (version 8): u8 8 | u16 n + n u64 straight-bar ids | u16 n + n u64 stirrup ids |
// outline (float x, float y a vertex) | u16 n stirrups | u16 n bar dots | u32 elevation
// offset | start, end (two doubles each) | stirrup notation in 5 bytes (the second diameter
// is not stored) | name (counted UTF-8) | u16 count, u8 grade, u8 diameter of the diagonals |
// u32 diagonal length | [3] u16 n annotations | [5] u8 locked | [6] u8 layer | [7] number
// (counted UTF-8) | [8] u32 colour word. Versions 0 to 3 carry two more u32 after the
// diagonal length, dropped.
//
// CRenFangGouJian (and its kinds CMenKanGouJian, CMenLiangGouJian) keeps these fields and
// writes through this record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

struct RenFangMemberRecord {
    static constexpr int kRecordVersion = 8;
    // (120, 67, 21) and (255, 255, 255) as colour words.
    static constexpr std::uint32_t kColourWithBars = 0xC2000000u | (21u << 16) | (67u << 8) | 120u;
    static constexpr std::uint32_t kColourWithoutBars = 0xC2FFFFFFu;

    BianKuang_Base outline;
    std::vector<GuJin_Base> stirrups;
    std::vector<DianJin_Base> barDots;
    std::vector<BiaoZhu_Base> annotations;
    std::int32_t elevationOffset = 0;
    sys::Point2d start;
    sys::Point2d end;
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    std::wstring name;
    sys::RebarCountSpec diagonalSpec;
    std::int32_t diagonalLength = 0;
    std::vector<std::uint64_t> stirrupBarIds;
    std::vector<std::uint64_t> straightBarIds;
    bool locked = false;
    std::uint8_t layer = 0;
    std::wstring number;
    std::uint32_t colourWord = 0;

    bool HasRebar() const { return !stirrupBarIds.empty() || !straightBarIds.empty(); }

    void Write(sys::WriteStream& stream) const;
    // "err" above version 8 or on a short record, with this record left as it was. A colour
    // word without a colour (low 24 bits 0, as older records leave it) becomes brown with bars
    // or in the formwork edition, else white.
    void Read(sys::ReadStream& stream, bool formworkHost);

private:
    void ReadFields(sys::ReadStream& stream, bool formworkHost);
};

} // namespace pellimor
