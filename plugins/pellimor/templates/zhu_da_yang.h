// ZhuDaYang: the column detail (柱大样), the section drawing from which columns are placed,
// with the elevation range in which it applies, its core stirrup, its column type, the
// letter after its stirrup notation and the steel sections (型钢) embedded in it.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace pellimor {

class ZhuDaYang final : public DaYang {
public:
    static constexpr int kColumnRecordVersion = 7;
    // From the foundation (shown "基础") and to the top (shown "顶").
    static constexpr std::int32_t kFoundation = INT32_MIN;
    static constexpr std::int32_t kTop = INT32_MAX;

    // "GBZ1", C8@200, no core stirrup, type 0, no suffix, 0 to 3000; with an open project
    // whose current floor is known, that floor's bottom and bottom plus storey height.
    ZhuDaYang();

    // Copies every field, the steel sections and clones of the items into the target, whose
    // items are replaced; returns the target.
    ZhuDaYang& Clone(ZhuDaYang& target) const;
    std::unique_ptr<ZhuDaYang> Clone() const;

    // u8 version 7; core stirrup 1, 1 and 2 bytes; s32 bottom and top; u16 count of steel
    // sections, each a u16 point count and f32 x, y; u8 column type; u8 suffix; then the
    // drawing's record. Versions 2 to 6 as the older writers laid them out; a newer one
    // throws "err" before anything changes.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    // The steel sections move with the outline's anchor too.
    void PlaceByOutline() override;

    // "基础" / "顶" for the end values, else metres with three decimals.
    std::wstring BottomText() const;
    std::wstring TopText() const;
    // Metres, rounded to whole millimetres; a text reading 0 without any "0" in it (an empty
    // text, "基础", "顶") is the foundation, respectively the top. A level past what the int32
    // millimetres hold is refused: the elevation stays.
    void SetBottomFromText(const std::wstring& text);
    void SetTopFromText(const std::wstring& text);
    // "无", "构造柱(二次)", "构造柱(一次)", "框架柱", "暗柱"; empty for another type.
    std::wstring ColumnTypeText() const;

    sys::RebarAltSpacingSpec coreStirrup;
    std::int32_t bottomElevation = 0;
    std::int32_t topElevation = 3000;
    std::uint8_t columnType = 0;
    // After the stirrup notation: 0 none, 1 "B", 2 "T", 3 "E".
    std::uint8_t stirrupSuffix = 0;
    std::vector<std::vector<sys::Point2d>> steelSections;
};

// "name bottom～top" (a full-width tilde): a detail's key in every list.
std::wstring DetailListText(const ZhuDaYang& detail);

} // namespace pellimor
